// Writes the sample correct-answer sound at build time: todofuken_jingle OUTPUT_FILE
#include "packaging/jingle/jingle.h"
#include "packaging/jingle/wav_file.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: todofuken_jingle OUTPUT_FILE\n", stderr);
        return 2;
    }
    const auto bytes = jingle::wavFileBytes(jingle::correctJingle());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
