#pragma once

#include "quiz/sound_player.h"

#include <QObject>
#include <QString>

#include <future>
#include <memory>
#include <string>

namespace platform {

// Plays the correct-answer sound through the audio module, which alone brings the audio
// libraries with it. The module is loaded, and connects to the sound server, on a worker thread
// that starts when the event loop next runs: the main window is made and shown in one step, so
// neither the start of the program nor a game handler waits for it. Until the module is ready,
// and for good when it cannot be loaded (named on stderr), drops are silent.
class ModuleSoundPlayer : public QObject, public quiz::SoundPlayer {
public:
    explicit ModuleSoundPlayer(const QString& modulePath = besideProgram());
    ~ModuleSoundPlayer() override;

    void playFile(const std::string& fileName) override;

    // The module installed with the program: at the same path relative to the program's own
    // folder in the build tree as in an install. Never the working folder, nor anything else
    // the player chooses.
    static QString besideProgram();

private:
    std::future<std::unique_ptr<quiz::SoundPlayer>> loading_;
    std::unique_ptr<quiz::SoundPlayer> module_;
};

} // namespace platform
