#include "platform/label.h"

#include "platform/window.h"

namespace platform {

Label::Label(QWidget* parent, const TwipRect& box, const LabelStyle& style) : QLabel(parent) {
    place_.attach(this, box.left, box.top, box.width, box.height);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, style.background);
    colours.setColor(QPalette::WindowText, style.text);
    setPalette(colours);
    setAutoFillBackground(true);
    setFrameStyle(style.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    // Centred vertically: a line of Japanese text is about as tall as the name tag itself.
    setAlignment(style.alignment | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void Label::setCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    emit captionChanged(text());
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    forwardPointerMove(this, event);
}

} // namespace platform
