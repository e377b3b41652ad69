#include "platform/application_identity.h"

#include <QGuiApplication>

namespace platform {

// Qt for Windows adds the shown name to the title of every window whose title does not end with
// it, which would change what the title window's caption says. Windows knows a program by its
// windows' titles and its .exe, and has no desktop entries.
void setApplicationIdentity(const QString& name, const QString&, const QString&) {
    QGuiApplication::setApplicationName(name);
}

} // namespace platform
