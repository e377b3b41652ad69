/*
 * Gives the picture tests their expected data: device-pixel sizes, every asset id with its 1x
 * size, each piece's box and fill, and outline rings read from the derived data files. Piece sizes
 * come from the prefecture table's twip boxes, so they follow the table rather than a fixed list.
 */
#include "tests/assets/asset_images.h"

#include "assets/asset_ids.h"
#include "platform/twips.h"
#include "quiz/prefecture_table.h"
#include "tests/support/pictures_by_id.h"

#include <QFile>
#include <QTextStream>

#include <array>
#include <cmath>
#include <stdexcept>

namespace asset_test {
namespace {

constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kGreen = 0xff00ce00;
constexpr QRgb kBlue = 0xff0031ff;
constexpr QRgb kDeepBlue = 0xff0000ff;

} // namespace

// Each side is rounded on its own with lround, halves away from zero: 337 at 1.25 is 421.25 and
// gives 421, and 32 at 1.25 gives 40.
QSize devicePixels(QSize logical, qreal ratio) {
    return {static_cast<int>(std::lround(logical.width() * ratio)),
            static_cast<int>(std::lround(logical.height() * ratio))};
}

QImage shownPicture(const std::string& id, int scale) {
    return test::pictureById(id, scale).convertToFormat(QImage::Format_ARGB32);
}

// Pieces and balls follow the seven fixed pictures; only pieces get an index, taking their 1x size
// from pieceBox at ratio 1.
std::vector<SizedId> allIds() {
    std::vector<SizedId> ids = {
        {std::string(assets::kMapColored), {660, 580}},
        {std::string(assets::kMapBlank), {337, 338}},
        {std::string(assets::kCoin), {32, 30}},
        {std::string(assets::kTitleBanner), {425, 225}},
        {std::string(assets::kGlobe), {64, 64}},
        {std::string(assets::kIconMain), {32, 32}},
        {std::string(assets::kIconTitle), {32, 32}},
    };
    for (int i = 0; i < assets::kPieceCount; ++i) {
        ids.push_back({assets::pieceId(i), pieceBox(i, 1).size(), i});
    }
    for (int i = 0; i < assets::kBallCount; ++i) {
        ids.push_back({assets::ballId(i), {64, 63}});
    }
    return ids;
}

// Each edge is converted on its own, so the size is the difference of two converted edges, not a
// converted width; the -1 is there because a QRect built from two points includes its bottom-right
// one.
QRect pieceBox(int index, qreal ratio) {
    const auto& row = quiz::kPrefectures.at(index);
    const auto edge = [ratio](int twips) { return platform::twipsToDevicePixels(twips, ratio); };
    return QRect(QPoint(edge(row.left), edge(row.top)),
                 QPoint(edge(row.left + row.width) - 1, edge(row.top + row.height) - 1));
}

// Indexed like kPrefectures; at() throws for an index outside 0 to 46.
QRgb fillOf(int index) {
    static constexpr std::array<QRgb, quiz::kPrefectureCount> kFills = {
        kDeepBlue, kYellow, kRed,    kRed,    kBlue,   kYellow, kGreen, kYellow, kRed,    kRed,
        kBlue,     kGreen,  kBlue,   kYellow, kYellow, kRed,    kRed,   kBlue,   kBlue,   kYellow,
        kBlue,     kYellow, kGreen,  kGreen,  kYellow, kBlue,   kBlue,  kBlue,   kYellow, kGreen,
        kGreen,    kBlue,   kRed,    kYellow, kGreen,  kYellow, kGreen, kRed,    kRed,    kBlue,
        kGreen,    kGreen,  kYellow, kGreen,  kRed,    kBlue,   kRed,
    };
    return kFills.at(index);
}

// Each line that is not empty and not led by '#' gives one ring of x y pairs; a field left over at
// the end is ignored, and a field that is not a number reads as 0.
std::vector<Ring> readRings(const QString& fileName, bool indexed) {
    QFile file(QStringLiteral(TODOFUKEN_ASSET_DATA_DIR "/") + fileName);
    std::vector<Ring> rings;
    // A test of the data must not pass for want of it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QStringList fields = line.split(' ');
        Ring ring{indexed ? fields.front().toInt() : -1, {}};
        for (qsizetype i = indexed ? 1 : 0; i + 1 < fields.size(); i += 2) {
            ring.points << QPointF(fields[i].toDouble(), fields[i + 1].toDouble());
        }
        rings.push_back(ring);
    }
    return rings;
}

} // namespace asset_test
