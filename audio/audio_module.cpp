#include "audio/audio_module.h"

#include "audio/file_sound_player.h"
#include "audio/todofuken_audio_export.h"

// Reaches the system's output and reads the sound file now, on the loading thread, so that the
// first drop is as quick to sound as any other.
extern "C" TODOFUKEN_AUDIO_EXPORT quiz::SoundPlayer* todofuken_audio_create_player() {
    auto player = std::make_unique<audio::FileSoundPlayer>(audio::makeSystemOutput());
    player->prepareFile(quiz::kCorrectSoundFile);
    return player.release();
}
