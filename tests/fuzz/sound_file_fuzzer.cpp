#include "platform/audio_file.h"
#include "quiz/wav_clip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

// Each input becomes the sound file and is read the way the player reads it: the file checks,
// then the decoding from memory. The limit is far below the player's so that inputs land on both
// sides of the size check (the session runs with a longer -max_len).
namespace {

constexpr std::size_t kMaxFileBytes = 4096;

std::optional<quiz::WavClip> readSound(const std::string& path) {
    const auto bytes = platform::readAudioFile(path, kMaxFileBytes);
    return bytes ? quiz::parseWavClip(*bytes) : std::nullopt;
}

std::filesystem::path folder;

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// What a clip must be for the player to hand it to the audio output without further checks.
bool playable(const quiz::WavClip& clip, std::size_t fileSize) {
    const bool format = (clip.channelCount == 1 || clip.channelCount == 2) &&
                        (clip.bitsPerSample == 8 || clip.bitsPerSample == 16) &&
                        clip.sampleRate >= 8000 && clip.sampleRate <= 192000;
    return format && !clip.samples.empty() && clip.samples.size() % clip.bytesPerFrame() == 0 &&
           clip.samples.size() <= fileSize;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sound_fuzz_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("sound_file_fuzzer: cannot make a folder");
        std::exit(1);
    }
    folder = pattern;
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = (folder / "seikai2.wav").string();
    // A new file each time: rewriting one in place makes some file systems write it to disk.
    std::filesystem::remove(path);
    {
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) {
            std::fprintf(stderr, "sound_file_fuzzer: cannot write %s\n", path.c_str());
            std::abort();
        }
    }
    const std::optional<quiz::WavClip> clip = readSound(path);
    if (clip && (size > kMaxFileBytes || !playable(*clip, size))) {
        std::fprintf(stderr, "sound_file_fuzzer: a file of %zu bytes gave a clip it must not\n",
                     size);
        std::abort();
    }
    return 0;
}
