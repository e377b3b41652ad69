#pragma once

#include "tests/support/shown_window.h"

#include <QString>

#include <gtest/gtest.h>

namespace e2e {

// Plays a game on the shown main window until a dozen pieces lie on their places, holds the next
// piece aside over the sea, and reads the window back. It succeeds when every placed piece
// covers its prefecture, with none of its prefecture's colour left beside it (a seam), and every
// pixel of the map is one of the map's own colours (none blended, as a picture scaled after it
// was drawn would show). A failure saves the picture read back as the named file in the working
// folder.
testing::AssertionResult placedPiecesCoverTheirPrefectures(const ShownWindow& window,
                                                           const QString& failurePicture);

} // namespace e2e
