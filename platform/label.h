#pragma once

#include "platform/item.h"
#include "platform/made_for_ratio.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <string>

namespace platform {

struct LabelStyle {
    QColor background;
    QColor text;
    bool border = false; // a single flat line
    Qt::Alignment alignment = Qt::AlignLeft;
};

// An opaque label: it fills its rectangle with its background colour and draws its caption
// over it, centred vertically, in the window's font or smaller where that does not fit. It takes
// the clicks over it and does nothing with them.
class Label : public Item {
    Q_OBJECT

public:
    Label(Window& window, const TwipRect& box, const LabelStyle& style);

    const LabelStyle& style() const { return style_; }
    // Also for a change of the window's font, which it is drawn again in.
    void setStyle(const LabelStyle& style);
    QString text() const { return text_; }

    // UTF-8
    std::string caption() const { return text().toStdString(); }
    void setCaption(const std::string& caption);

    bool isClickable() const override { return true; }
    QString accessibleName() const override;
    bool isGraphic() const override { return false; }
    void paint(QPainter& painter, qreal ratio) override;

signals:
    void captionChanged(const QString& caption);

private:
    QImage drawnAt(qreal ratio) const;
    void paintBorder(QPainter& painter, const QRect& box, qreal ratio) const;

    LabelStyle style_;
    QString text_;
    // The caption laid out and drawn in the box, for the ratio last drawn at: its one layout.
    MadeForRatio<QImage> drawn_;
};

} // namespace platform
