#pragma once

#include <QtGlobal>

#include <functional>

namespace platform {

// Something drawn for a device pixel ratio: made when it is first asked for, and made again when
// it is asked for at another ratio, as on a screen of another ratio. Nothing without a maker.
template <typename Made> class MadeForRatio {
public:
    using Maker = std::function<Made(qreal ratio)>;

    MadeForRatio() = default;
    explicit MadeForRatio(Maker make) : make_(std::move(make)) {}

    const Maker& maker() const { return make_; }
    // What it shows has changed: it is made again when next asked for.
    void forget() {
        made_ = Made();
        ratio_ = 0;
    }

    const Made& at(qreal ratio) const {
        if (make_ && ratio != ratio_) {
            made_ = make_(ratio);
            ratio_ = ratio;
        }
        return made_;
    }

private:
    Maker make_;
    mutable Made made_;
    mutable qreal ratio_ = 0; // the ratio made_ was made for, 0 until it is made
};

} // namespace platform
