#pragma once

#include "audio/sound_loader.h"
#include "audio/sound_output.h"
#include "quiz/sound_player.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace audio {

// Plays a sound file through an output, or our chime when the file cannot be used. The work is
// done on a thread of its own: playFile only hands the name over, so its caller never waits for
// the disk, the decoder or the sound server. Each state of the file (its identity) is read and
// decoded once, on a thread of its own again; while that runs, a play costs one look at the
// name. A file that cannot be used is named on stderr once, with the reason.
class FileSoundPlayer : public quiz::SoundPlayer {
public:
    using Clock = std::chrono::steady_clock;
    using Loader = std::function<LoadedSound(const std::string& path)>;

    // How long a play waits for a new file to be read and decoded before the sound from before
    // plays instead; short enough that the sound is still in time for the drop.
    static constexpr std::chrono::milliseconds kLoadWait{25};

    explicit FileSoundPlayer(std::unique_ptr<SoundOutput> output, Loader load = loadSoundFile,
                             std::chrono::milliseconds loadWait = kLoadWait);
    ~FileSoundPlayer() override;

    FileSoundPlayer(const FileSoundPlayer&) = delete;
    FileSoundPlayer& operator=(const FileSoundPlayer&) = delete;

    void playFile(const std::string& fileName) override;

    // Reads the file ahead of the first play, so that even a large one is ready for it.
    void prepareFile(const std::string& fileName);

private:
    struct Request {
        std::string fileName;
        bool play = false;
        Clock::time_point at;
    };
    // The sound of one state of the file; none when that state cannot be played.
    struct Known {
        FileIdentity identity;
        std::shared_ptr<const SoundClip> clip;
    };
    struct Loading {
        std::string fileName;
        std::future<LoadedSound> sound;
    };

    void post(Request request);
    void run();
    std::shared_ptr<const SoundClip> clipFor(const std::string& fileName,
                                             Clock::time_point deadline);
    void startLoading(const std::string& fileName, const FileIdentity& identity);
    void adoptLoaded();
    std::shared_ptr<const SoundClip> orChime(std::shared_ptr<const SoundClip> clip) const;

    const std::shared_ptr<const SoundClip> chime_;
    const std::unique_ptr<SoundOutput> output_;
    const Loader load_;
    const std::chrono::milliseconds loadWait_;

    // Only the worker thread touches these.
    std::optional<Known> known_;
    std::optional<Loading> loading_;
    std::optional<FileIdentity> loadedState_; // the state of the file the last load was for
    std::set<FileIdentity> reported_;

    // Handed over between the caller and the worker thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> request_; // a newer request replaces one not yet served
    bool stopping_ = false;

    std::thread worker_;
};

} // namespace audio
