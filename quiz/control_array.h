#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace quiz {

// A family of like controls under one name, reached by a 16-bit index. The array does not own
// its controls: the window does.
template <typename Control, std::size_t Count> class ControlArray {
public:
    ControlArray() { items_.fill(nullptr); }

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
    std::array<Control*, Count> items_;
};

} // namespace quiz
