#pragma once

#include "quiz/sound_player.h"

#include <QString>

#include <future>
#include <memory>
#include <string>

namespace platform {

// Plays the correct-answer sound through the audio module, which alone brings the audio
// libraries with it. The module is loaded, and connects to the sound server, on a worker thread
// started when the first game starts: neither the start of the program nor a game handler waits
// for it, and a player who only looks at the windows never pays for it. A correct drop comes
// well after the start that led to it; until the module is ready, and for good when it cannot
// be loaded (named on stderr), drops are silent.
class ModuleSoundPlayer : public quiz::SoundPlayer {
public:
    explicit ModuleSoundPlayer(QString modulePath = besideProgram());
    ~ModuleSoundPlayer() override;

    void playFile(const std::string& fileName) override;
    void prepare() override;

    // The module installed with the program: at the same path relative to the program's own
    // folder in the build tree as in an install. Never the working folder, nor anything else
    // the player chooses.
    static QString besideProgram();

private:
    QString modulePath_; // empty once its load has started
    std::future<std::unique_ptr<quiz::SoundPlayer>> loading_;
    std::unique_ptr<quiz::SoundPlayer> module_;
};

} // namespace platform
