#include "platform/module_sound_player.h"

#include "audio/audio_module.h"

#include <QCoreApplication>
#include <QLibrary>

#include <chrono>
#include <cstdio>
#include <exception>
#include <utility>

namespace platform {

namespace {

std::unique_ptr<quiz::SoundPlayer> silence(const std::string& why) {
    std::fprintf(stderr, "todofuken: no sound: %s\n", why.c_str());
    return nullptr;
}

// The module stays loaded for the rest of the run (QLibrary unloads nothing when it goes): its
// threads and its player live in it. Qt loads it with the system's own call, and with its symbols
// kept to itself.
std::unique_ptr<quiz::SoundPlayer> load(const QString& path) {
    QLibrary module(path);
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load())
        return silence(module.errorString().toStdString());
    const auto create =
        reinterpret_cast<audio::CreatePlayer>(module.resolve(audio::kCreatePlayerEntry));
    if (create == nullptr)
        return silence(path.toStdString() + " has no entry " + audio::kCreatePlayerEntry);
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
        loading_ = std::async(std::launch::async, load, std::exchange(modulePath_, {}));
}

QString ModuleSoundPlayer::besideProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" TODOFUKEN_AUDIO_MODULE);
}

} // namespace platform
