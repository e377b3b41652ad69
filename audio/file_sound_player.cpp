#include "audio/file_sound_player.h"

#include "audio/default_chime.h"

#include <cstdio>

namespace audio {

namespace {

// The library's reasons end in a full stop, ours do not; the line goes on after the reason.
void report(const std::string& fileName, std::string reason) {
    if (reason.ends_with('.'))
        reason.pop_back();
    std::fprintf(stderr, "todofuken: %s: %s; the built-in chime plays instead\n", fileName.c_str(),
                 reason.c_str());
}

} // namespace

FileSoundPlayer::FileSoundPlayer(std::unique_ptr<SoundOutput> output, Loader load,
                                 std::chrono::milliseconds loadWait)
    : chime_(std::make_shared<const SoundClip>(defaultChime())), output_(std::move(output)),
      load_(std::move(load)), loadWait_(loadWait), worker_([this] { run(); }) {}

FileSoundPlayer::~FileSoundPlayer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void FileSoundPlayer::playFile(const std::string& fileName) {
    post({fileName, true, Clock::now()});
}

void FileSoundPlayer::prepareFile(const std::string& fileName) {
    post({fileName, false, Clock::now()});
}

void FileSoundPlayer::post(Request request) {
    {
        const std::lock_guard lock(mutex_);
        request_ = std::move(request);
    }
    wake_.notify_one();
}

void FileSoundPlayer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || request_; });
        if (stopping_)
            return;
        const Request request = std::move(*request_);
        request_.reset();
        lock.unlock();
        auto clip = clipFor(request.fileName, request.at + loadWait_);
        if (request.play)
            output_->play(std::move(clip));
        lock.lock();
    }
}

std::shared_ptr<const SoundClip> FileSoundPlayer::clipFor(const std::string& fileName,
                                                          Clock::time_point deadline) {
    const std::optional<FileIdentity> identity = identify(fileName);
    if (!identity)
        return chime_;
    do {
        adoptLoaded();
        if (known_ && known_->identity == *identity)
            return orChime(known_->clip);
        // Once per state of the file: one that vanished or changed again while it was read is
        // not read over and over until the deadline; the next play finds its new state.
        if (!loading_ && loadedState_ != identity)
            startLoading(fileName, *identity);
    } while (loading_ && loading_->sound.wait_until(deadline) == std::future_status::ready &&
             Clock::now() < deadline);
    // Not ready in time: the sound from before plays now, the new one from a later play on.
    return orChime(known_ ? known_->clip : nullptr);
}

void FileSoundPlayer::startLoading(const std::string& fileName, const FileIdentity& identity) {
    loadedState_ = identity;
    loading_ = Loading{fileName, std::async(std::launch::async, load_, fileName)};
}

void FileSoundPlayer::adoptLoaded() {
    if (!loading_ || loading_->sound.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    LoadedSound loaded = loading_->sound.get();
    const std::string fileName = std::move(loading_->fileName);
    loading_.reset();
    if (!loaded.identity)
        return;
    if (!loaded.clip && reported_.insert(*loaded.identity).second)
        report(fileName, loaded.refusal);
    known_ = Known{*loaded.identity, std::move(loaded.clip)};
}

std::shared_ptr<const SoundClip>
FileSoundPlayer::orChime(std::shared_ptr<const SoundClip> clip) const {
    return clip ? std::move(clip) : chime_;
}

} // namespace audio
