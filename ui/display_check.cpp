#include "ui/display_check.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string_view>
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
std::vector<HeldMessage> held;

// Qt picks X11 unless told otherwise.
bool usesX11() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform == nullptr || *platform == '\0' ||
           std::string_view(platform).starts_with("xcb");
}

[[noreturn]] void exitWithoutWindowSystem() {
    const char* display = std::getenv("DISPLAY");
    if (!usesX11())
        std::fprintf(stderr,
                     "todofuken: cannot open a window: the window system %s cannot be "
                     "started\n",
                     std::getenv("QT_QPA_PLATFORM"));
    else if (display && *display)
        std::fprintf(stderr, "todofuken: cannot open a window: display %s cannot be reached\n",
                     display);
    else
        std::fprintf(stderr, "todofuken: cannot open a window: no display (DISPLAY is not set)\n");
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool windowSystemUp = !QGuiApplication::platformName().isEmpty();
    if (!windowSystemUp && type == QtFatalMsg)
        exitWithoutWindowSystem();
    if (!windowSystemUp) {
        held.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext heldContext(message.file, message.line, message.function,
                                             message.category);
        previousHandler(message.type, heldContext, message.text);
    }
    held.clear();
    previousHandler(type, context, text);
}

} // namespace

void reportMissingDisplayCleanly() {
    previousHandler = qInstallMessageHandler(watch);
}

} // namespace ui
