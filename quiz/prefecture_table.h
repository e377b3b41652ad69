#pragma once

#include <array>
#include <cstdint>

namespace quiz {

inline constexpr int kPrefectureCount = 47;

// One prefecture: the name that is asked, the designed box of its piece, in twips in the main
// window's client area, and its fill on the coloured map. The box's top-left corner is where the
// piece belongs on the map.
struct PrefectureRow {
    const char* name; // UTF-8
    std::int16_t left;
    std::int16_t top;
    std::int16_t width;
    std::int16_t height;
    std::uint32_t fill; // 0xRRGGBB
};

// Indexed by prefecture index; the order is that of the pieces and their pictures. The build
// writes it from quiz/prefectures.tsv.
extern const std::array<PrefectureRow, kPrefectureCount> kPrefectures;

} // namespace quiz
