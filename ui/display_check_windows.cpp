#include "ui/display_check.h"

// On Windows the window system is the system itself, there whenever a program can run at all:
// there is no display to miss, and nothing to report.
namespace ui {

void reportMissingDisplayCleanly() {}

void windowSystemIsUp() {}

} // namespace ui
