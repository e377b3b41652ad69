#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <vector>

namespace e2e {

// Which pixels of a rectangle of a picture are dark, one flag per pixel, so that a search that
// weighs many pieces over one area reads every pixel only once.
class DarkMask {
public:
    // All clear: nothing dark yet.
    explicit DarkMask(const QRect& rect)
        : rect_(rect), dark_(static_cast<std::size_t>(rect.width()) * rect.height()) {}
    // The dark pixels of the picture within the rectangle, which the picture must cover.
    DarkMask(const QImage& picture, const QRect& rect);

    const QRect& rect() const { return rect_; }
    bool dark(QPoint pixel) const { return rect_.contains(pixel) && dark_[index(pixel)]; }
    void mark(QPoint pixel) { dark_[index(pixel)] = true; }

private:
    std::size_t index(QPoint pixel) const {
        return static_cast<std::size_t>(pixel.y() - rect_.top()) * rect_.width() +
               (pixel.x() - rect_.left());
    }

    QRect rect_;
    std::vector<bool> dark_;
};

} // namespace e2e
