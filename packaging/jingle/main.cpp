// Writes the sample correct-answer sound at build time: todofuken_jingle OUTPUT_FILE
#include "packaging/jingle/jingle.h"
#include "packaging/jingle/wav_file.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: todofuken_jingle OUTPUT_FILE\n", stderr);
        return 2;
    }
    if (!jingle::writeWavFile(argv[1], jingle::correctJingle())) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
