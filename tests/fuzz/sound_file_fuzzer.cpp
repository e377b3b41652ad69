#include "audio/sound_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Each input becomes the sound file and is read the way the player reads it: the checks on the
// file, then the decoding from memory.
namespace {

audio::LoadedSound readSound(const std::string& path) {
    return audio::loadSoundFile(path);
}

std::filesystem::path folder;

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// What a sound must be for the player to hand it to the output without further checks.
bool playable(const audio::SoundClip& clip) {
    return clip.channelCount >= 1 && clip.channelCount <= 8 && clip.sampleRate >= 8000 &&
           clip.sampleRate <= 192000 && !clip.samples.empty() &&
           clip.samples.size() % clip.channelCount == 0 &&
           std::ranges::all_of(clip.samples, [](float sample) {
               return std::isfinite(sample) && sample >= -1.0f && sample <= 1.0f;
           });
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
    const audio::LoadedSound sound = readSound(path);
    const bool consistent = sound.identity && (sound.clip != nullptr) == sound.refusal.empty();
    if (!consistent || (sound.clip && !playable(*sound.clip))) {
        std::fprintf(stderr, "sound_file_fuzzer: a file of %zu bytes gave %s\n", size,
                     consistent ? "a sound that cannot be played" : "no clear answer");
        std::abort();
    }
    return 0;
}
