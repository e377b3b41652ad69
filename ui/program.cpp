#include "ui/program.h"

#include "ui/cright.h"
#include "ui/form1.h"

#include <QPointer>

namespace ui {

void openFirstWindow() {
    auto* title = new Cright([]() -> QWidget* {
        Form1& form = mainWindow();
        form.show();
        return &form;
    });
    title->setAttribute(Qt::WA_DeleteOnClose);
    title->show();
}

Form1& mainWindow() {
    static QPointer<Form1> instance;
    if (!instance) {
        instance = new Form1;
        // Closing the window unloads it: the clock stops and the sound is cut off with it.
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *instance;
}

} // namespace ui
