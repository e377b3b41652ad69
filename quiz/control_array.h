#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace quiz {

// A family of like controls under one name, reached by a 16-bit index. The array does not own
// its controls: the window does.
template <typename Control, std::size_t Count> class ControlArray {
public:
    ControlArray() { items_.fill(nullptr); }
    // The same controls seen as a more general kind, e.g. the window's images as the rules see
    // them.
    template <typename Derived>
    requires std::is_convertible_v<Derived*, Control*>
    ControlArray(const ControlArray<Derived, Count>& controls) {
        std::copy(controls.items_.begin(), controls.items_.end(), items_.begin());
    }

    Control& operator()(std::int16_t index) const {
        assert(index >= 0 && static_cast<std::size_t>(index) < Count && items_[index]);
        return *items_[static_cast<std::size_t>(index)];
    }
    void set(std::int16_t index, Control* control) {
        assert(index >= 0 && static_cast<std::size_t>(index) < Count);
        items_[static_cast<std::size_t>(index)] = control;
    }
    static constexpr std::int16_t size() { return static_cast<std::int16_t>(Count); }

private:
    template <typename, std::size_t> friend class ControlArray;

    std::array<Control*, Count> items_;
};

} // namespace quiz
