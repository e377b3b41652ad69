#pragma once

#include "platform/placement.h"
#include "quiz/controls.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>

namespace platform {

struct LabelStyle {
    QColor background;
    QColor text;
    bool border = false; // a single flat line
    Qt::Alignment alignment = Qt::AlignLeft;
};

// An opaque label: it fills its rectangle with its background colour and draws its caption
// over it. It never takes the keyboard focus.
class Label : public QLabel, public quiz::LabelControl {
    Q_OBJECT

public:
    Label(QWidget* parent, const TwipRect& box, const LabelStyle& style);

    float left() const { return place_.left(); }
    float top() const { return place_.top(); }

    bool isShown() const override { return !isHidden(); }
    void setShown(bool shown) override { setHidden(!shown); }
    std::string caption() const override { return text().toStdString(); }
    void setCaption(const std::string& caption) override;
    void move(float left, float top) override { place_.move(left, top); }

signals:
    void captionChanged(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // A picture of the label, and what it was drawn from.
    struct Drawn {
        QPixmap picture;
        QString text;
        QSize size;
        qreal ratio = 0;
        qint64 palette = 0;
        QFont font;

        bool matches(const Label& label) const;
    };

    void drawPicture();

    Placement place_;
    Drawn drawn_;
    bool drawingPicture_ = false;
    bool pictureQueued_ = false;
};

} // namespace platform
