#pragma once

#include <QString>

namespace platform {

// Tells the system who the program is: its name (for files and settings), the name people know it
// by, and its desktop entry, by which a desktop matches its windows to its menu entry.
void setApplicationIdentity(const QString& name, const QString& shownName,
                            const QString& desktopEntry);

} // namespace platform
