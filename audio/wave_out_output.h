#pragma once

#include "audio/sound_output.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <windows.h>

#include <mmsystem.h>

namespace audio {

// Plays clips through Windows's wave output, on the default output device as it is at each play:
// every play opens the device anew for the clip's own rate and channels, and the system converts
// them to what the device takes. Opening per play is what makes a changed or lost device (a
// headset plugged in or out) simply the one the next play finds, with nothing to watch in
// between; WASAPI would tell of a lost device (AUDCLNT_E_DEVICE_INVALIDATED) but leave the
// reopening to us, with COM on the playing thread, for a sound that is all in memory anyway.
// Without any device, plays are silent and the first failure of a run of them is named on
// stderr. A play hands the clip over and returns without waiting for it.
class WaveOutOutput : public SoundOutput {
public:
    WaveOutOutput() = default;
    ~WaveOutOutput() override;

    WaveOutOutput(const WaveOutOutput&) = delete;
    WaveOutOutput& operator=(const WaveOutOutput&) = delete;

    void play(std::shared_ptr<const SoundClip> clip) override;

private:
    bool open(const SoundClip& clip);
    void close();
    void report(MMRESULT failure);

    HWAVEOUT device_ = nullptr;
    WAVEHDR header_{};
    std::vector<std::int16_t> samples_; // what the device plays, kept while it is open
    bool failing_ = false;
};

} // namespace audio
