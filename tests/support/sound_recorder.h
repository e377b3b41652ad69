#pragma once

#include <QProcess>

#include <chrono>
#include <cstdint>
#include <vector>

namespace e2e {

// Records what the audio server plays: the monitor of the null sink that the test command made
// the server's only output, as 16-bit mono samples.
class SoundRecorder {
public:
    static constexpr int kRate = 48000;

    // Starts recording and returns once the recording runs.
    SoundRecorder();
    ~SoundRecorder();

    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    // Records on until a sound has been heard and has been over for a moment, or until the
    // timeout; returns all that was recorded since the start.
    std::vector<std::int16_t> recordOneSound(std::chrono::milliseconds timeout);

private:
    void takeSamples();
    bool soundOver() const;

    QProcess recorder_;
    QByteArray pending_;
    std::vector<std::int16_t> samples_;
};

} // namespace e2e
