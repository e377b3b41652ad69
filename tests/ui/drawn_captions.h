#pragma once

#include "tests/ui/game_window.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <map>
#include <vector>

// The captions as the main window draws them, read back from its picture.
namespace test {

// A control whose caption stands on a face of fixed colour, inside a one-pixel edge, and where it
// is in the window.
struct CaptionFace {
    const char* name;
    QRect rect;
};

inline std::vector<CaptionFace> captionFaces(const ui::Form1& form) {
    return {{"Command1", form.Command1().geometry()},
            {"Command2", form.Command2().geometry()},
            {"Command3", form.Command3().geometry()},
            {"Label1", form.Label1().geometry()}};
}

// The window in a game under way, its tag hanging beside the piece over the open map, clear of
// the buttons, and no focus mark on a button; the last game finished in `seconds`, so that a
// coin shows with its time. False when the game could not be played.
[[nodiscard]] inline bool startAnotherGame(GameWindow& game, int seconds) {
    if (!game.playGame(seconds))
        return false;
    game.start();
    game.moveTo(4500, 4500);
    game.form().setFocus();
    return true;
}

// The colour most pixels of an area have: its face's or its background's.
inline QColor commonestColour(const QImage& shot, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    auto commonest = counts.begin();
    for (auto count = counts.begin(); count != counts.end(); ++count)
        if (count->second > commonest->second)
            commonest = count;
    return QColor::fromRgb(commonest->first);
}

} // namespace test
