// Draws the picture assets at build time:
// todofuken_asset_generator DATA_DIR OUTPUT_DIR FONT APP_ICON_SIZES (comma separated pixels)
#include "assets/generator/all_pictures.h"
#include "assets/generator/picture_writer.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <optional>
#include <vector>

namespace {

// Any field that is not a whole number above zero rejects the whole list, including an empty
// field: "16,32" gives {16, 32}, while "16,,32" or "" gives nullopt.
std::optional<std::vector<int>> parseSizes(const QString& list) {
    std::vector<int> sizes;
    for (const QString& field : list.split(',')) {
        bool ok = false;
        const int size = field.toInt(&ok);
        if (!ok || size <= 0) {
            return std::nullopt;
        }
        sizes.push_back(size);
    }
    return sizes;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is built, so the generator can draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // arguments() includes the program name, so 5 means exactly four arguments; any other count
    // falls through to the usage message.
    const auto appIconSizes = args.size() == 5 ? parseSizes(args[4]) : std::nullopt;
    if (!appIconSizes) {
        std::fputs("usage: todofuken_asset_generator DATA_DIR OUTPUT_DIR FONT_FILE "
                   "APP_ICON_SIZES\n",
                   stderr);
        // Exit code 2 marks bad arguments; 1 marks a font or drawing failure.
        return 2;
    }
    // The text of the pictures comes from this one font file, whatever else is installed.
    const int font = QFontDatabase::addApplicationFont(args[3]);
    const QStringList families = QFontDatabase::applicationFontFamilies(font);
    if (families.isEmpty()) {
        std::fprintf(stderr, "cannot load the font %s\n", qPrintable(args[3]));
        return 1;
    }
    // The writer and the drawing report their failures by throwing, for example when the output
    // directory or a file cannot be written; each failure is printed as one line.
    try {
        generator::PictureWriter writer(args[2]);
        generator::drawAllPictures(args[1], families.front(), *appIconSizes, writer);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
