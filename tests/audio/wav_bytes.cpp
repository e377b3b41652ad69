/*
 * Builds RIFF and WAVE bytes for the sound tests. riff wraps chunks that fmt, data and fact make,
 * and putU16 and putU32 write every number least significant byte first. The chunks can be made to
 * lie: a claimed size, a block alignment or an extension can be set to break the file on purpose,
 * and cut can shorten the result. writeFile then puts the bytes on disk.
 */
#include "tests/audio/wav_bytes.h"

#include <fstream>

namespace wavtest {

namespace {

void putTag(Bytes& out, const std::string& tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

// Little-endian: 0x1234 gives 0x34, then 0x12. Bits above the lowest 16 are dropped.
void putU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

// The low half goes first, so 0x12345678 gives 78 56 34 12.
void putU32(Bytes& out, std::uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

// The RIFF size counts the form tag, every chunk header, body and pad byte. For one fmt chunk with
// a 16-byte body that is 4 + 8 + 16 = 28.
Bytes riff(const std::vector<Chunk>& chunks, const std::string& form) {
    Bytes content;
    putTag(content, form);
    for (const Chunk& chunk : chunks) {
        putTag(content, chunk.id);
        // A chunk's own size never counts its pad byte, and a claimed size replaces only this
        // field, not the body written.
        putU32(content, chunk.claimedSize.value_or(static_cast<std::uint32_t>(chunk.body.size())));
        content.insert(content.end(), chunk.body.begin(), chunk.body.end());
        // A 3-byte body is written as its 3 bytes plus a 0, so the next chunk starts on an even
        // offset.
        if (chunk.body.size() % 2 == 1) {
            content.push_back(0);
        }
    }
    Bytes file;
    putTag(file, "RIFF");
    putU32(file, static_cast<std::uint32_t>(content.size()));
    file.insert(file.end(), content.begin(), content.end());
    return file;
}

Chunk fmt(const Format& format) {
    // With the defaults, 1 channel of 16 bits gives an alignment of 2 and a byte rate of 22050 * 2
    // = 44100. A given blockAlign also changes the byte rate.
    const auto align =
        format.blockAlign.value_or(static_cast<std::uint16_t>(format.channels * format.bits / 8));
    Bytes body;
    putU16(body, format.tag);
    putU16(body, format.channels);
    putU32(body, format.rate);
    putU32(body, format.rate * align);
    putU16(body, align);
    putU16(body, format.bits);
    // Without an extension the body is the 16 common bytes and has no extension-size field at all.
    if (format.extension) {
        putU16(body, static_cast<std::uint32_t>(format.extension->size()));
        body.insert(body.end(), format.extension->begin(), format.extension->end());
    }
    return {"fmt ", body};
}

Bytes pcm(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The casts wrap modulo 256, so byte 37 is 259 mod 256 = 3. Each byte differs from the one
        // before it by 7.
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    return bytes;
}

Chunk data(std::size_t size) {
    return {"data", pcm(size)};
}

Chunk fact(std::uint32_t frames) {
    Bytes body;
    putU32(body, frames);
    return {"fact", body};
}

Bytes cut(Bytes bytes, std::size_t size) {
    // Shorter sizes drop the tail. A larger size pads with zero bytes.
    bytes.resize(size);
    return bytes;
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace wavtest
