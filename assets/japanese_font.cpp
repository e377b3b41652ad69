#include "assets/japanese_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace assets {

void useJapaneseFont() {
    static bool used = false;
    if (used)
        return;
    used = true;
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/japanese.otf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    Q_ASSERT_X(!families.isEmpty(), "assets::useJapaneseFont", "the font is not embedded");
    if (families.isEmpty())
        return;
    // The default face goes first under its own name, not the desktop's alias for it ("Sans
    // Serif"): Qt skips an alias in a list of families, and the embedded face would then set the
    // line height even of a line of digits. Where the embedded face holds every character shown
    // (on Windows), it draws all the text alone.
    QFont font = QApplication::font();
    if (TODOFUKEN_FONT_DRAWS_ALL_TEXT)
        font.setFamilies({families.first()});
    else
        font.setFamilies({QFontInfo(font).family(), families.first()});
    QApplication::setFont(font);
}

} // namespace assets
