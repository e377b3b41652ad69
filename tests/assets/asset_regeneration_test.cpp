#include "assets/asset_ids.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drawing the pictures again from the same data gives the same files, byte for byte.
TEST(AssetRegeneration, DrawingAgainGivesIdenticalFiles) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(TODOFUKEN_ASSET_GENERATOR, {TODOFUKEN_ASSET_DATA_DIR, out.path(),
                                                TODOFUKEN_ASSET_FONT, TODOFUKEN_APP_ICON_SIZES});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QDir built(TODOFUKEN_PICTURE_DIR);
    const QStringList written = {"*.png", "*.qrc", "*.bin"};
    const QStringList files = built.entryList(written, QDir::Files, QDir::Name);
    const qsizetype appIcons = QString(TODOFUKEN_APP_ICON_SIZES).split(',').size();
    // Every id at 1x and 2x, the contact sheet, the application icons, the six files of vectors
    // the program draws its pictures from and their resource list.
    EXPECT_EQ(files.size(), 2 * assets::kIdCount + 1 + appIcons + 6 + 1);
    EXPECT_EQ(QDir(out.path()).entryList(written, QDir::Files, QDir::Name), files);
    for (const QString& name : files) {
        EXPECT_EQ(contents(out.filePath(name)), contents(built.filePath(name)))
            << name.toStdString();
    }
}

} // namespace
