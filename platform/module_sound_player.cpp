#include "platform/module_sound_player.h"

#include "audio/audio_module.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <exception>
#include <utility>

namespace platform {

namespace {

std::unique_ptr<quiz::SoundPlayer> silence(const std::string& why) {
    std::fprintf(stderr, "todofuken: no sound: %s\n", why.c_str());
    return nullptr;
}

// The module stays loaded for the rest of the run: its threads and its player live in it.
std::unique_ptr<quiz::SoundPlayer> load(const std::string& path) {
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        return silence(::dlerror());
    const auto create =
        reinterpret_cast<audio::CreatePlayer>(::dlsym(module, audio::kCreatePlayerEntry));
    if (create == nullptr)
        return silence(path + " has no entry " + audio::kCreatePlayerEntry);
    try {
        return std::unique_ptr<quiz::SoundPlayer>(create());
    } catch (const std::exception& error) {
        return silence(error.what());
    }
}

} // namespace

ModuleSoundPlayer::ModuleSoundPlayer(QString modulePath) : modulePath_(std::move(modulePath)) {}

// Waits for a load still running, which ends by itself in a moment.
ModuleSoundPlayer::~ModuleSoundPlayer() = default;

void ModuleSoundPlayer::playFile(const std::string& fileName) {
    if (!module_ && loading_.valid() &&
        loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        module_ = loading_.get();
    if (module_)
        module_->playFile(fileName);
}

// The module is loaded once: a load that failed is not tried again at the next start.
void ModuleSoundPlayer::prepare() {
    if (!modulePath_.isEmpty())
        loading_ =
            std::async(std::launch::async, load, std::exchange(modulePath_, {}).toStdString());
}

QString ModuleSoundPlayer::besideProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" TODOFUKEN_AUDIO_MODULE);
}

} // namespace platform
