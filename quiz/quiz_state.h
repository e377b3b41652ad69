#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quiz {

// The main window's shared variables, created zero or empty with it. Arrays have room for 51
// cells; the game uses 0 to 46.
struct QuizState {
    static constexpr int kCells = 51;

    std::int16_t placedCount = 0;
    std::int16_t currentPiece = 0;
    std::int16_t coinSlot = 0;
    std::array<std::int16_t, kCells> targetLeft{};
    std::array<std::int16_t, kCells> targetTop{};
    std::array<std::int16_t, kCells> asked{};
    std::int16_t lastX = 0;
    std::int16_t lastY = 0;
    std::array<std::string, kCells> prefName{};
    std::int16_t elapsedSeconds = 0;
    std::int16_t coinThreshold = 0;
};

} // namespace quiz
