#pragma once

#include "assets/title_layout.h"
#include "quiz/prefecture_table.h"

#include <array>
#include <string>
#include <string_view>

// The ids of the pictures: the names of the files the picture generator writes for review, and
// what the tests look the program's pictures up by.
namespace assets {

inline constexpr std::string_view kMapColored = "map_colored";
inline constexpr std::string_view kMapBlank = "map_blank";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kTitleBanner = "title_banner";
inline constexpr std::string_view kGlobe = "globe";
inline constexpr std::string_view kIconMain = "icon_main";
inline constexpr std::string_view kIconTitle = "icon_title";

// A piece for every prefecture; a ball for every step of the title's trail but the last, which
// shows the globe.
inline constexpr int kPieceCount = quiz::kPrefectureCount;
inline constexpr int kBallCount = title_layout::kStepCount - 1;
inline constexpr auto kSingleIds = std::to_array<std::string_view>(
    {kMapColored, kMapBlank, kCoin, kTitleBanner, kGlobe, kIconMain, kIconTitle});
inline constexpr int kIdCount = static_cast<int>(kSingleIds.size()) + kPieceCount + kBallCount;

// A family name and a two-digit index: "piece_07".
inline std::string numberedId(std::string_view family, int index) {
    return std::string(family) + (index < 10 ? "_0" : "_") + std::to_string(index);
}

inline std::string pieceId(int index) {
    return numberedId("piece", index);
} // piece_00 .. 46
inline std::string ballId(int index) {
    return numberedId("ball", index);
} // ball_00 .. 10

} // namespace assets
