// Writes every text the program shows into one UTF-8 file, for the build to make the program's
// Japanese font from: todofuken_shown_text OUTPUT_FILE
#include "quiz/shown_text.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: todofuken_shown_text OUTPUT_FILE\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << quiz::shown_text::allText();
    if (!out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
