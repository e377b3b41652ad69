#include "audio/audio_module.h"

#include "audio/file_sound_player.h"
#include "audio/pulse_output.h"

// Connects to the sound server and reads the sound file now, on the loading thread, so that the
// first drop is as quick to sound as any other.
extern "C" __attribute__((visibility("default"))) quiz::SoundPlayer*
todofuken_audio_create_player() {
    auto player = std::make_unique<audio::FileSoundPlayer>(std::make_unique<audio::PulseOutput>());
    player->prepareFile(quiz::kCorrectSoundFile);
    return player.release();
}
