/*
 * Stores the program's three names in Qt's application-wide properties, where Qt reads them for
 * windows and settings.
 */
#include "platform/application_identity.h"

#include <QGuiApplication>

namespace platform {

void setApplicationIdentity(const QString& name, const QString& shownName,
                            const QString& desktopEntry) {
    QGuiApplication::setApplicationName(name);
    QGuiApplication::setApplicationDisplayName(shownName);
    QGuiApplication::setDesktopFileName(desktopEntry);
}

} // namespace platform
