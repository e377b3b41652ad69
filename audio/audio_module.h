#pragma once

#include "quiz/sound_player.h"

// The one entry of the audio module, which the program loads at run time: it makes the player
// of the correct-answer sound, ready to play, and gives it to the caller to own.
namespace audio {

inline constexpr char kCreatePlayerEntry[] = "todofuken_audio_create_player";
using CreatePlayer = quiz::SoundPlayer* (*)();

} // namespace audio
