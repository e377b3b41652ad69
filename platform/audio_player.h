#pragma once

#include "quiz/sound_player.h"
#include "quiz/wav_clip.h"

#include <QBuffer>
#include <QObject>

#include <memory>
#include <string>

class QAudioSink;

namespace platform {

// Plays the correct-answer sound through the default audio output. The file is looked up afresh
// at every play, relative to the current working folder, and checked before anything of it is
// played; a file that cannot be used gives our own default chime instead. Nothing is ever
// reported: with no audio device the play is silent. The sound stops with the player.
class AudioPlayer : public QObject, public quiz::SoundPlayer {
public:
    // Larger files are not what a short sound is made of and are not read at all.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    enum class Choice { Nothing, File, Chime };

    explicit AudioPlayer(QObject* parent = nullptr);
    ~AudioPlayer() override;

    void playFile(const std::string& fileName) override;

    // What the last play chose to play, so that a test can see the decision without listening.
    Choice lastChoice() const { return lastChoice_; }
    const quiz::WavClip& lastClip() const { return clip_; }

private:
    // Silences a sink at once but leaves its deletion to the event loop. Deleting a sink runs the
    // event loop, which must never happen inside a game handler; and a sink deleted while still
    // playing can be fed once more after its stream is closed, which aborts in the sound library.
    struct StopAndDeleteLater {
        void operator()(QAudioSink* sink) const;
    };

    void start();

    const quiz::WavClip chime_;
    Choice lastChoice_ = Choice::Nothing;
    quiz::WavClip clip_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink, StopAndDeleteLater> sink_; // after the buffer it reads
};

} // namespace platform
