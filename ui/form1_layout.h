#pragma once

#include "assets/coin_slot.h"
#include "platform/twips.h"
#include "quiz/game.h"
#include "quiz/shown_text.h"

#include <QColor>

#include <array>

// The main window as it stands when it is created, in twips of its client area.
namespace ui::form1_layout {

// Client area 644 x 612 px with its top-left at 177, 55 px on the screen.
inline constexpr platform::TwipRect kClientArea = {2655, 825, 9660, 9180};

inline const QColor kLightYellow(255, 255, 128);
inline const QColor kLightGreen(192, 255, 192);
// The captions on those faces: fixed like the faces, so that they read in any desktop scheme.
inline const QColor kTextOnFaces(Qt::black);

inline constexpr platform::TwipRect kCommand1 = {225, 150, 945, 390};
inline constexpr platform::TwipRect kCommand2 = {1395, 150, 675, 390};
inline constexpr platform::TwipRect kCommand3 = {2055, 150, 495, 390};
inline constexpr const char* kCommand1Caption = quiz::shown_text::kQuestionCaption;
inline constexpr const char* kCommand2Caption = quiz::shown_text::kHideMapCaption;
inline constexpr const char* kCommand3Caption = quiz::shown_text::kShowMapCaption;

inline constexpr platform::TwipRect kLabel1 = {285, 840, 900, 255};
// The count stands right of the buttons, where none of them hides any of its digits.
inline constexpr platform::TwipRect kLabel2 = {2625, 240, 420, 375};

// Hidden boxes that only hold the two background pictures.
inline constexpr platform::TwipRect kPicture1 = {9240, 255, 225, 150};
inline constexpr platform::TwipRect kPicture2 = {8835, 270, 195, 180};

inline constexpr std::int32_t kClockInterval = 1000;

// Coin slot i: the coin and the time label beneath it; three rows of five, not an exact grid.
struct CoinSlot {
    platform::TwipRect coin;
    platform::TwipRect time;
};

// A slot from the top-left corners of its coin and its time label.
constexpr CoinSlot coinSlot(std::int16_t coinLeft, std::int16_t coinTop, std::int16_t timeLeft,
                            std::int16_t timeTop) {
    return {{coinLeft, coinTop, assets::kCoinSlotWidth, assets::kCoinSlotHeight},
            {timeLeft, timeTop, 600, 300}};
}

inline constexpr std::array<CoinSlot, quiz::kCoinSlotCount> kCoinSlots = {
    coinSlot(5310, 6270, 5220, 6735), coinSlot(6060, 6240, 5985, 6705),
    coinSlot(6765, 6255, 6690, 6720), coinSlot(7470, 6225, 7395, 6675),
    coinSlot(8175, 6225, 8100, 6675), coinSlot(5310, 7020, 5205, 7455),
    coinSlot(6060, 6990, 5970, 7425), coinSlot(6765, 7005, 6675, 7440),
    coinSlot(7470, 6975, 7380, 7395), coinSlot(8175, 6975, 8085, 7395),
    coinSlot(5355, 7770, 5295, 8250), coinSlot(6105, 7740, 6060, 8220),
    coinSlot(6810, 7755, 6765, 8235), coinSlot(7515, 7725, 7470, 8190),
    coinSlot(8220, 7725, 8175, 8190),
};

} // namespace ui::form1_layout
