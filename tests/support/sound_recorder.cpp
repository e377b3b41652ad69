#include "tests/support/sound_recorder.h"

#include "tests/support/sound_server.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace e2e {
namespace {

// At 48000 Hz a block is 480 samples, and loudness is judged block by block.
constexpr std::size_t kBlock = SoundRecorder::kRate / 100; // 10 ms
constexpr double kAudibleRms = 100;                        // about -50 dB of full scale
// 30 quiet blocks, 300 ms, after the last audible one end a sound.
constexpr std::size_t kQuietBlocksAfter = 30;

// Root mean square of one block: a steady sample of 100 or -100 gives exactly 100, just audible.
bool audible(const std::int16_t* block) {
    double energy = 0;
    for (std::size_t n = 0; n < kBlock; ++n)
        energy += static_cast<double>(block[n]) * block[n];
    return std::sqrt(energy / kBlock) >= kAudibleRms;
}

} // namespace

SoundRecorder::SoundRecorder() {
    const char* sink = std::getenv("TODOFUKEN_TEST_SINK");
    if (sink == nullptr || *sink == '\0') {
        ADD_FAILURE() << "TODOFUKEN_TEST_SINK is not set: run the tests with the test command";
        return;
    }
    // PipeWire records from the default input instead of a source it does not have.
    const QString monitor = QString::fromLocal8Bit(sink) + QStringLiteral(".monitor");
    if (!soundServerHasSource(monitor)) {
        ADD_FAILURE() << "the sound server has no source " << monitor.toStdString();
        return;
    }
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=") + monitor, "--raw", "--format=s16le",
                     "--channels=1", QStringLiteral("--rate=%1").arg(kRate), "--latency-msec=20"});
    EXPECT_TRUE(recorder_.waitForStarted()) << recorder_.errorString().toStdString();
    EXPECT_TRUE(recorder_.waitForReadyRead(5000)) << "the sound server sends nothing";
    takeSamples();
}

SoundRecorder::~SoundRecorder() {
    recorder_.kill();
    recorder_.waitForFinished();
}

std::vector<std::int16_t> SoundRecorder::recordOneSound(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // soundOver rescans every sample since the start each turn, so a sound that began before this
    // call counts too.
    while (!soundOver() && std::chrono::steady_clock::now() < deadline) {
        recorder_.waitForReadyRead(20);
        takeSamples();
    }
    return samples_;
}

void SoundRecorder::takeSamples() {
    pending_ += recorder_.readAllStandardOutput();
    // An odd trailing byte is half a sample and stays in pending_ until its other half arrives.
    const qsizetype whole = pending_.size() / 2 * 2;
    for (qsizetype i = 0; i < whole; i += 2) {
        const auto low = static_cast<std::uint8_t>(pending_[i]);
        const auto high = static_cast<std::uint8_t>(pending_[i + 1]);
        samples_.push_back(static_cast<std::int16_t>(low | (high << 8)));
    }
    pending_.remove(0, whole);
}

bool SoundRecorder::soundOver() const {
    std::size_t quietAfter = 0;
    bool heard = false;
    // Only whole blocks are judged; a trailing partial block waits for more samples.
    for (std::size_t start = 0; start + kBlock <= samples_.size(); start += kBlock) {
        if (audible(samples_.data() + start)) {
            heard = true;
            quietAfter = 0;
        } else {
            ++quietAfter;
        }
    }
    return heard && quietAfter >= kQuietBlocksAfter;
}

} // namespace e2e
