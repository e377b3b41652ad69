#include "ui/display_check.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace ui {
namespace {

// The context's strings are Qt's static texts, so they outlive the message.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
// Qt's threads may log too; the lock also keeps the held messages ahead of later ones.
std::mutex mutex;
std::vector<HeldMessage> held;
bool windowSystemUp = false;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool namesGnome(const std::string& desktop) {
    return QString::fromStdString(desktop).contains(QLatin1String("gnome"), Qt::CaseInsensitive);
}

// The platforms Qt tries, in order, by its own rule: those QT_QPA_PLATFORM names, or else
// Wayland on a Wayland session other than GNOME's, then X, the default of Debian's Qt.
std::vector<std::string> platformsTried() {
    std::vector<std::string> platforms;
    if (const std::string chosen = variable("QT_QPA_PLATFORM"); !chosen.empty()) {
        for (std::size_t start = 0; start <= chosen.size();) {
            const std::size_t end = std::min(chosen.find(';', start), chosen.size());
            const std::string entry = chosen.substr(start, end - start);
            platforms.push_back(entry.substr(0, entry.find(':'))); // without its options
            start = end + 1;
        }
        return platforms;
    }
    if (variable("XDG_SESSION_TYPE") == "wayland" && !namesGnome(variable("XDG_CURRENT_DESKTOP")) &&
        !namesGnome(variable("XDG_SESSION_DESKTOP")))
        platforms.push_back("wayland");
    platforms.push_back("xcb");
    return platforms;
}

// As the Wayland client library finds it: WAYLAND_DISPLAY, wayland-0 by default, in the
// runtime folder unless it is a path of its own.
std::string waylandSocket() {
    std::string name = variable("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    if (name.starts_with('/'))
        return name;
    const std::string runtime = variable("XDG_RUNTIME_DIR");
    if (runtime.empty())
        return name + " (XDG_RUNTIME_DIR is not set)";
    return runtime + '/' + name;
}

std::string whyNot(const std::string& platform) {
    if (platform.starts_with("wayland"))
        return "the Wayland socket " + waylandSocket() + " cannot be reached";
    if (platform == "xcb") {
        const std::string display = variable("DISPLAY");
        if (display.empty())
            return "no X display (DISPLAY is not set)";
        return "the X display " + display + " cannot be reached";
    }
    return "the window system " + platform + " cannot be started";
}

void passOn(const HeldMessage& message) {
    const QMessageLogContext context(message.file, message.line, message.function,
                                     message.category);
    previousHandler(message.type, context, message.text);
}

void passOnHeld() {
    for (const HeldMessage& message : held)
        passOn(message);
    held.clear();
}

[[noreturn]] void exitWithoutWindowSystem() {
    passOnHeld();
    std::string line = "todofuken: cannot open a window: ";
    const std::vector<std::string> platforms = platformsTried();
    for (std::size_t i = 0; i < platforms.size(); ++i)
        line += (i == 0 ? "" : "; ") + whyNot(platforms[i]);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(mutex);
    if (windowSystemUp)
        previousHandler(type, context, text);
    else if (type == QtFatalMsg)
        exitWithoutWindowSystem(); // the line takes the place of Qt's reason
    else
        held.push_back(
            {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

void reportMissingDisplayCleanly() {
    previousHandler = qInstallMessageHandler(watch);
}

void windowSystemIsUp() {
    const std::lock_guard lock(mutex);
    windowSystemUp = true;
    passOnHeld();
}

} // namespace ui
