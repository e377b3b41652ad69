/*
 * Runs the WAV parser over byte images built in memory. One table holds good files, each with the
 * format and whole-frame count it must yield, and covers chunk order, odd-sized chunks, a longer
 * format chunk, and data that ends mid-frame or lacks its pad byte. The other table holds files
 * that must give no clip: truncated files, sizes that overrun the file, and formats other than 8-
 * or 16-bit PCM with one or two channels and a rate from 8000 to 192000 Hz.
 */
#include "quiz/wav_clip.h"
#include "tests/quiz/wav_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using wavtest::Bytes;
using wavtest::cut;
using wavtest::data;
using wavtest::fmt;
using wavtest::pcm;
using wavtest::riff;

// One accepted file and what the parser must report for it; frames counts only whole frames.
struct Good {
    const char* name;
    Bytes file;
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint16_t bits;
    std::size_t frames;
};

class WavClipGood : public testing::TestWithParam<Good> {};

TEST_P(WavClipGood, GivesTheFormatAndTheWholeFramesOfTheData) {
    const Good& c = GetParam();
    const auto clip = quiz::parseWavClip(c.file);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->sampleRate, c.rate);
    EXPECT_EQ(clip->channelCount, c.channels);
    EXPECT_EQ(clip->bitsPerSample, c.bits);
    EXPECT_EQ(clip->frameCount(), c.frames);
    // The samples must be exactly the first frames × channels × bytes per sample bytes of the
    // data; for example, Mono16 with 201 bytes keeps 100 × 1 × 2 = 200.
    EXPECT_EQ(clip->samples, pcm(c.frames * c.channels * c.bits / 8));
}

// Appends two zero bytes to the format chunk's body, so the parser must read past a body longer
// than its fields.
wavtest::Chunk withExtraFormatBytes(wavtest::Chunk chunk) {
    wavtest::putU16(chunk.body, 0); // the size of an extension that is not there
    return chunk;
}

// OddSizedChunkBeforeFormat makes the reader skip a three-byte chunk and its pad byte.
// LastPadByteMissing cuts the file at 44 + 21, dropping the pad after 21 data bytes, and all 21
// one-byte mono frames must still be read.
INSTANTIATE_TEST_SUITE_P(
    Inputs, WavClipGood,
    testing::Values(Good{"Mono16", riff({fmt({}), data(200)}), 22050, 1, 16, 100},
                    Good{"Stereo8", riff({fmt({.channels = 2, .rate = 8000, .bits = 8}), data(60)}),
                         8000, 2, 8, 30},
                    Good{"Stereo16At48k", riff({fmt({.channels = 2, .rate = 48000}), data(400)}),
                         48000, 2, 16, 100},
                    Good{"OddSizedChunkBeforeFormat", riff({{"LIST", pcm(3)}, fmt({}), data(20)}),
                         22050, 1, 16, 10},
                    Good{"DataBeforeFormat", riff({data(20), fmt({})}), 22050, 1, 16, 10},
                    Good{"FormatWithExtensionSize", riff({withExtraFormatBytes(fmt({})), data(20)}),
                         22050, 1, 16, 10},
                    Good{"PartFrameAtTheEndLeftOff", riff({fmt({}), data(201)}), 22050, 1, 16, 100},
                    Good{"LastPadByteMissing", cut(riff({fmt({.bits = 8}), data(21)}), 44 + 21),
                         22050, 1, 8, 21}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the parser must refuse.
struct Bad {
    const char* name;
    Bytes file;
};

class WavClipBad : public testing::TestWithParam<Bad> {};

TEST_P(WavClipBad, GivesNoClip) {
    EXPECT_FALSE(quiz::parseWavClip(GetParam().file).has_value());
}

// Readable words with no RIFF header at all.
Bytes text() {
    const std::string words = "this is a note, not a sound";
    return Bytes(words.begin(), words.end());
}

// Two cases give size fields near the 32-bit limit, far past the end of the file. LessThanOneFrame
// gives three bytes where a two-channel 16-bit frame needs four. WrongBlockAlign gives a block
// size of 4 against mono 16-bit's 2.
INSTANTIATE_TEST_SUITE_P(
    Inputs, WavClipBad,
    testing::Values(Bad{"Empty", {}}, Bad{"Text", text()}, Bad{"HeaderOnly", cut(riff({}), 8)},
                    Bad{"NotAWave", riff({fmt({}), data(20)}, "AVI ")},
                    Bad{"NoFormat", riff({data(20)})}, Bad{"NoData", riff({fmt({})})},
                    Bad{"EmptyData", riff({fmt({}), data(0)})},
                    Bad{"LessThanOneFrame", riff({fmt({.channels = 2}), data(3)})},
                    Bad{"DataCutOff", cut(riff({fmt({}), data(200)}), 100)},
                    Bad{"DataClaimsMoreThanThereIs",
                        riff({fmt({}), {"data", pcm(20), 4000000000u}})},
                    Bad{"ChunkBeforeDataClaimsTooMuch",
                        riff({{"LIST", pcm(4), 0xFFFFFFFFu}, fmt({}), data(20)})},
                    Bad{"ShortFormat", riff({{"fmt ", pcm(14)}, data(20)})},
                    Bad{"FloatSamples", riff({fmt({.tag = 3, .bits = 32}), data(20)})},
                    Bad{"Extensible", riff({fmt({.tag = 0xFFFE}), data(20)})},
                    Bad{"TwentyFourBits", riff({fmt({.bits = 24}), data(30)})},
                    Bad{"NoChannels", riff({fmt({.channels = 0}), data(20)})},
                    Bad{"ThreeChannels", riff({fmt({.channels = 3}), data(60)})},
                    Bad{"RateZero", riff({fmt({.rate = 0}), data(20)})},
                    Bad{"RateTooLow", riff({fmt({.rate = 7999}), data(20)})},
                    Bad{"RateTooHigh", riff({fmt({.rate = 192001}), data(20)})},
                    Bad{"WrongBlockAlign", riff({fmt({.blockAlign = 4}), data(20)})}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
