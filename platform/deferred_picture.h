#pragma once

#include <QPixmap>

#include <functional>

namespace platform {

// Where a control gets its picture from: asked when the picture is first needed, and only then.
using PictureSource = std::function<QPixmap()>;

// A picture that is decoded when it is first needed and kept from then on, so that a control
// that is never shown costs nothing. An empty source is no picture.
class DeferredPicture {
public:
    explicit DeferredPicture(PictureSource source) : source_(std::move(source)) {}

    const QPixmap& get() const {
        if (source_) {
            picture_ = source_();
            source_ = nullptr;
        }
        return picture_;
    }

private:
    mutable PictureSource source_;
    mutable QPixmap picture_;
};

} // namespace platform
