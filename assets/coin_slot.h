#pragma once

#include <cstdint>

// The size of the main window's coin slots in twips, a little wider than high: the coin is drawn
// to fill one. Plain data, so that the picture generator draws the coin at the slot's size too.
namespace assets {

inline constexpr std::int16_t kCoinSlotWidth = 480;
inline constexpr std::int16_t kCoinSlotHeight = 450;

} // namespace assets
