#pragma once

#include "platform/twips.h"

#include <QColor>
#include <QPushButton>

#include <string>

namespace platform {

// A graphical button: its face is filled with its own colour and the caption is centred on it,
// in a colour that reads on that face, in the desktop's font or smaller where that does not fit.
class Button : public QPushButton {
    Q_OBJECT

public:
    Button(QWidget* parent, const TwipRect& box, const QString& caption, const QColor& face,
           const QColor& text);

    QColor faceColour() const { return face_; }

    // UTF-8
    std::string caption() const { return text().toStdString(); }
    void setCaption(const std::string& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
    QColor text_;
};

} // namespace platform
