#pragma once

#include "audio/sound_clip.h"

// The sample "correct answer" sound that ships with the game: a bright rising arpeggio of four
// bell-like notes, C5 E5 G5 C6, about 0.8 s, mono. Its notes lie well apart from those of the
// built-in chime, so a listener (or a test) can tell the two apart.
namespace jingle {

audio::SoundClip correctJingle();

} // namespace jingle
