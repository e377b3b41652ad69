#include "platform/label.h"

#include "platform/window.h"

#include <QPainter>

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

// Copied from a picture of itself while its caption, size and look stay as they were: the name
// tag is drawn again on nearly every step of a drag, and laying out its text each time cost as
// much as all the rest of the step. After a change it draws itself as usual and has the picture
// made again once the paint is over, since a widget cannot render itself while it paints.
void Label::paintEvent(QPaintEvent* event) {
    if (!drawingPicture_ && drawn_.matches(*this)) {
        QPainter(this).drawPixmap(0, 0, drawn_.picture);
        return;
    }
    QLabel::paintEvent(event);
    if (!drawingPicture_ && !pictureQueued_) {
        pictureQueued_ = true;
        QMetaObject::invokeMethod(this, &Label::drawPicture, Qt::QueuedConnection);
    }
}

bool Label::Drawn::matches(const Label& label) const {
    return text == label.text() && size == label.size() && ratio == label.devicePixelRatioF() &&
           palette == label.palette().cacheKey() && font == label.font();
}

// The label draws itself into the picture, background, border and caption, as on the screen.
void Label::drawPicture() {
    pictureQueued_ = false;
    const qreal ratio = devicePixelRatioF();
    QPixmap picture((QSizeF(size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    drawingPicture_ = true;
    render(&picture);
    drawingPicture_ = false;
    drawn_ = {picture, text(), size(), ratio, palette().cacheKey(), font()};
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    forwardPointerMove(this, event);
}

} // namespace platform
