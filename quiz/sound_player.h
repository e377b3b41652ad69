#pragma once

#include <string>

namespace quiz {

// The correct-answer sound: a bare name, looked up in the working folder.
inline constexpr char kCorrectSoundFile[] = "seikai2.wav";

// Starts a sound and returns at once; a new play cuts off the one still playing. It never
// reports a failure: a file that cannot be played gives a built-in default sound instead.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playFile(const std::string& fileName) = 0;
    // Told when sounds are soon to come (a game starts), so that a player with something to
    // load or connect can get ready in the background; told again at every start.
    virtual void prepare() {}
};

} // namespace quiz
