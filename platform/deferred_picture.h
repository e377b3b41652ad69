#pragma once

#include "platform/picture.h"

#include <QPixmap>

#include <functional>

namespace platform {

// Where a control gets its picture from: asked when the picture is first needed, and only then.
// Images stretch a pixmap to their box; picture boxes and windows draw a picture at its size.
using PictureSource = std::function<QPixmap()>;
using UnscaledPictureSource = std::function<Picture()>;

// A picture that is decoded when it is first needed and kept from then on, so that a control
// that is never shown costs nothing. An empty source is no picture.
template <typename Kept> class DeferredPicture {
public:
    explicit DeferredPicture(std::function<Kept()> source) : source_(std::move(source)) {}

    const Kept& get() const {
        if (source_) {
            picture_ = source_();
            source_ = nullptr;
        }
        return picture_;
    }

private:
    mutable std::function<Kept()> source_;
    mutable Kept picture_;
};

} // namespace platform
