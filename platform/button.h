#pragma once

#include "platform/twips.h"
#include "quiz/controls.h"

#include <QColor>
#include <QPushButton>

namespace platform {

// A graphical button: its face is filled with its own colour and the caption is centred on it,
// in a colour that reads on that face, in the desktop's font or smaller where that does not fit.
class Button : public QPushButton, public quiz::ButtonControl {
    Q_OBJECT

public:
    Button(QWidget* parent, const TwipRect& box, const QString& caption, const QColor& face,
           const QColor& text);

    QColor faceColour() const { return face_; }

    std::string caption() const override { return text().toStdString(); }
    void setCaption(const std::string& caption) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor face_;
    QColor text_;
};

} // namespace platform
