#include "ui/program.h"

#include "ui/form1.h"

namespace ui {

void openFirstWindow() {
    auto* form = new Form1;
    // Closing the window unloads it: the clock stops and the sound is cut off with it.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}

} // namespace ui
