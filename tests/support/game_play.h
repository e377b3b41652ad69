#pragma once

#include "tests/support/piece_finder.h"
#include "tests/support/shown_window.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <vector>

namespace e2e {

// Playing a game on the screen as a player would: the start button, the pieces recognised
// where they appear, drops on their places. A picture of the bare map is taken at once, before
// any piece came, to tell the pieces' ink from the map's own. Pixels are device pixels at the
// window's device pixel ratio.
class GamePlay {
public:
    explicit GamePlay(const ShownWindow& window);

    // Clicks the start button and waits for the new piece at the start spot.
    std::optional<int> start();
    // Waits for a piece at the start spot other than the placed ones, and gives the piece there
    // when the wait is over, placed or not: a piece asked again is the caller's to see. The name
    // tag, which takes the new piece's name where it stands, is left out: beside the pointer where
    // the last of the placed pieces was dropped, by default the middle of its place.
    std::optional<int> newPiece(const std::vector<int>& placed,
                                std::optional<QPoint> droppedAt = std::nullopt);

    // Moves the pointer and returns the screen once the piece is drawn centred on it.
    QImage hold(int piece, QPoint pointer);
    // Drops the piece on its place.
    void dropOnItsPlace(int piece);
    // Drops the piece on its place and returns what the audio server played meanwhile.
    std::vector<std::int16_t> dropOnItsPlaceListening(int piece);
    // Expects the last of the placed pieces on its place.
    void expectPlaced(const std::vector<int>& placed);
    // Drops the piece on its place, adds it to the placed ones, expects it there and waits for
    // the next, which becomes the piece; gives what the audio server played at the drop. With no
    // piece, as when none came, nothing is dropped and nothing heard.
    std::vector<std::int16_t> dropListeningForTheNext(std::optional<int>& piece,
                                                      std::vector<int>& placed);

    const PieceFinder& finder() const { return finder_; }

private:
    const ShownWindow& window_;
    PieceFinder finder_;
};

// Whether the client area shows the coin of a slot (0 for the first game's), as a finished game
// shows it, at a device pixel ratio.
bool coinShown(const QImage& client, int slot, double ratio = 1);

} // namespace e2e
