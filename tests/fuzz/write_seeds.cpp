#include "tests/audio/wav_bytes.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Writes the seed corpus of the sound-file fuzzer into the folder given, emptied first: a few
// tiny WAV files, good ones and broken ones, each a step away from something the reader must
// refuse. None is empty: libFuzzer skips empty files, and tries the empty input by itself.
namespace {

using namespace wavtest;

// The WAVE_FORMAT_EXTENSIBLE tag, and its extension for 16-bit PCM at the front left and right:
// valid bits, channel mask, and the PCM subformat's GUID.
constexpr std::uint16_t kExtensible = 0xFFFE;
const Bytes kExtensiblePcm = {0x10, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
                              0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// A chunk claiming nearly 4 GB, on which the sound file library's header parser spun for
// minutes. The fuzz session found it; cut down, it still needs its one 0xDF among the 0xFF bytes.
Bytes chunkClaimingGigabytes() {
    Bytes body(123, 0xFF);
    body[60] = 0xDF;
    return riff({{"INFO", body, 0xFFFFFF05}});
}

// The big-endian form of RIFF, which the reader does not take: written out, as the writer makes
// only the little-endian one.
Bytes bigEndianHeader() {
    const std::string header("RIFX\0\0\0\x24WAVEfmt \0\0\0\x10", 20);
    return {header.begin(), header.end()};
}

// IMA ADPCM, in blocks of 64 bytes that hold 121 samples each, as its extension says.
const Format kImaAdpcm{
    .tag = 17, .rate = 8000, .bits = 4, .blockAlign = 64, .extension = Bytes{121, 0}};

std::vector<std::pair<std::string, Bytes>> seeds() {
    // A chunk the reader passes over, of an odd size and so padded.
    const Chunk list{"LIST", {'I', 'N', 'F', 'O', 'x'}};
    const Bytes pcm24 = riff({fmt({.rate = 44100, .bits = 24}), data(9)});
    return {
        {"pcm8_mono", riff({fmt({.rate = 8000, .bits = 8}), data(8)})},
        {"pcm16_stereo_after_list", riff({list, fmt({.channels = 2}), data(16)})},
        {"data_first_with_part_frame", riff({data(3), fmt({.rate = 44100})})},
        {"data_cut_short", riff({fmt({}), {"data", pcm(8), 64}})},
        {"wrong_block_align",
         riff({fmt({.channels = 2, .rate = 44100, .blockAlign = 3}), data(8)})},
        {"no_data", riff({fmt({.rate = 8000, .bits = 8})})},
        {"float32", riff({fmt({.tag = 3, .rate = 44100, .bits = 32}), data(8)})},
        {"extensible_header_only",
         riff({fmt({.tag = kExtensible, .channels = 2, .rate = 48000}), data(8)})},
        {"extensible_pcm",
         riff({fmt({.tag = kExtensible, .channels = 2, .rate = 48000, .extension = kExtensiblePcm}),
               data(16)})},
        // The last chunk without its pad byte, which a file may lack at its very end.
        {"pcm24", cut(pcm24, pcm24.size() - 1)},
        {"mulaw", riff({fmt({.tag = 7, .rate = 8000, .bits = 8}), fact(8), data(8)})},
        {"alaw", riff({fmt({.tag = 6, .channels = 2, .rate = 8000, .bits = 8}), fact(4), data(8)})},
        {"ima_adpcm", riff({fmt(kImaAdpcm), fact(121), data(64)})},
        {"rate_too_low", riff({fmt({.rate = 4000, .bits = 8}), data(8)})},
        {"riff_info_claims_gigabytes", chunkClaimingGigabytes()},
        {"big_endian_riff", bigEndianHeader()},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : seeds())
        writeFile((folder / (name + ".wav")).string(), bytes);
    return 0;
}
