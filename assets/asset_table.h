#pragma once

#include <QIcon>
#include <QPixmap>

#include <string>
#include <string_view>

// Every picture of the program by its asset id. The pictures are generated at build time and
// embedded as resources; the rest of the program knows them only through this table.
namespace assets {

inline constexpr std::string_view kMapColored = "map_colored";
inline constexpr std::string_view kMapBlank = "map_blank";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kTitleBanner = "title_banner";
inline constexpr std::string_view kGlobe = "globe";
inline constexpr std::string_view kIconMain = "icon_main";
inline constexpr std::string_view kIconTitle = "icon_title";

inline constexpr int kPieceCount = 47;
inline constexpr int kBallCount = 11;

std::string pieceId(int index); // "piece_00" .. "piece_46"
std::string ballId(int index);  // "ball_00" .. "ball_10"

// The picture under an id, at the sharpest resolution embedded for the application's device
// pixel ratio (its logical size is always that of the 1x picture). Loaded once and shared after
// that. An unknown id is a programming error.
QPixmap picture(std::string_view id);
QIcon icon(std::string_view id);

} // namespace assets
