#include "platform/label.h"

#include "platform/caption_fit.h"
#include "platform/window.h"

#include <QPainter>
#include <QStaticText>

#include <algorithm>

namespace platform {

Label::Label(Window& window, const TwipRect& box, const LabelStyle& style)
    : Item(window, box, Qt::ArrowCursor), style_(style),
      drawn_([this](qreal ratio) { return drawnAt(ratio); }) {}

void Label::setStyle(const LabelStyle& style) {
    style_ = style;
    drawn_.forget();
    changed();
}

void Label::setCaption(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (text == text_)
        return;
    text_ = text;
    drawn_.forget();
    changed();
    // Read by its caption, which is its name, unless it has a name of its own.
    if (Item::accessibleName().isEmpty())
        announce(QAccessible::NameChanged);
    emit captionChanged(text);
}

// Read by its caption unless it was given a name of its own.
QString Label::accessibleName() const {
    const QString name = Item::accessibleName();
    return name.isEmpty() ? text() : name;
}

// Copied from a picture of itself, drawn once for each caption and ratio: the name tag is drawn
// again on nearly every step of a drag, and drawing its text each time cost a tenth of the step.
void Label::paint(QPainter& painter, qreal ratio) {
    const QImage& drawn = drawn_.at(ratio);
    painter.drawImage(QRectF(deviceRect(ratio).topLeft(), drawn.size()), drawn,
                      QRectF(drawn.rect()));
}

// The box and its line in whole device pixels; the caption in the window's font, laid out in
// logical pixels from the box's corner.
QImage Label::drawnAt(qreal ratio) const {
    const QRect box(QPoint(0, 0), deviceRect(ratio).size());
    QImage drawn(box.size(), QImage::Format_RGB32);
    drawn.fill(style_.background);
    QPainter painter(&drawn);
    if (style_.border)
        paintBorder(painter, box, ratio);
    if (text_.isEmpty())
        return drawn;
    const QSizeF size = QSizeF(box.size()) / ratio;
    const qreal inset = style_.border ? 1 : 0;
    const QRectF inside(QPointF(0, 0), size);
    const QFont font =
        fittedFont(window().font(), text_,
                   {inside.adjusted(inset, 0, -inset, 0),
                    style_.border ? roomInsideEdge(inside) : inside, style_.alignment});
    painter.scale(ratio, ratio);
    painter.setFont(font);
    painter.setPen(style_.text);
    // Laid out in the font and at the scale it is drawn at, so that its size is known.
    QStaticText text(text_);
    text.setTextFormat(Qt::PlainText);
    text.prepare(painter.transform(), font);
    const QSizeF textSize = text.size();
    const qreal x =
        style_.alignment & Qt::AlignHCenter ? (size.width() - textSize.width()) / 2 : inset;
    painter.drawStaticText(QPointF(x, (size.height() - textSize.height()) / 2), text);
    return drawn;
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
