#include "platform/label.h"

#include "platform/window.h"

#include <QPainter>

#include <algorithm>

namespace platform {

Label::Label(Window& window, const TwipRect& box, const LabelStyle& style)
    : Item(window, box, Qt::ArrowCursor), style_(style) {
    text_.setTextFormat(Qt::PlainText);
    // Laid out once for each caption, not at every paint: the name tag is drawn again on
    // nearly every step of a drag.
    text_.setPerformanceHint(QStaticText::AggressiveCaching);
}

void Label::setCaption(const std::string& caption) {
    text_.setText(QString::fromStdString(caption));
    // Laid out here, in the font and at the scale it is drawn at, so that its size is known.
    const qreal ratio = window().devicePixelRatioF();
    text_.prepare(QTransform::fromScale(ratio, ratio), window().font());
    changed();
    emit captionChanged(text());
}

// Read by its caption unless it was given a name of its own.
QString Label::accessibleName() const {
    const QString name = Item::accessibleName();
    return name.isEmpty() ? text() : name;
}

// The box and its line in whole device pixels; the caption in the window's font, laid out in
// logical pixels from the box's corner.
void Label::paint(QPainter& painter, qreal ratio) {
    const QRect box = deviceRect(ratio);
    painter.fillRect(box, style_.background);
    if (style_.border)
        paintBorder(painter, box, ratio);
    if (text_.text().isEmpty())
        return;
    const QSizeF size = QSizeF(box.size()) / ratio;
    const qreal inset = style_.border ? 1 : 0;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.topLeft());
    painter.scale(ratio, ratio);
    painter.setFont(window().font());
    painter.setPen(style_.text);
    const QSizeF textSize = text_.size();
    const qreal x =
        style_.alignment & Qt::AlignHCenter ? (size.width() - textSize.width()) / 2 : inset;
    painter.drawStaticText(QPointF(x, (size.height() - textSize.height()) / 2), text_);
    painter.restore();
}

// A flat line one logical pixel wide, in whole device pixels.
void Label::paintBorder(QPainter& painter, const QRect& box, qreal ratio) const {
    const int line = std::max(1, qRound(ratio));
    painter.fillRect(QRect(box.left(), box.top(), box.width(), line), style_.text);
    painter.fillRect(QRect(box.left(), box.bottom() - line + 1, box.width(), line), style_.text);
    painter.fillRect(QRect(box.left(), box.top(), line, box.height()), style_.text);
    painter.fillRect(QRect(box.right() - line + 1, box.top(), line, box.height()), style_.text);
}

} // namespace platform
