#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The libraries the program names in its dynamic section, which the loader loads before main().
QStringList neededLibraries(const QString& program) {
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), program});
    EXPECT_TRUE(readelf.waitForFinished()) << readelf.errorString().toStdString();
    EXPECT_EQ(readelf.exitCode(), 0) << readelf.readAllStandardError().toStdString();
    QStringList needed;
    static const QRegularExpression entry(QStringLiteral(R"(\(NEEDED\).*\[(.+)\])"));
    for (const QString& line : QString::fromLocal8Bit(readelf.readAllStandardOutput()).split('\n'))
        if (const QRegularExpressionMatch match = entry.match(line); match.hasMatch())
            needed.push_back(match.captured(1));
    return needed;
}

// The audio libraries come with the audio module, loaded when the first game starts.
TEST(Program, LinksNoAudioLibrary) {
    const QStringList needed = neededLibraries(QStringLiteral(TODOFUKEN_PROGRAM));
    ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6")))
        << needed.join(' ').toStdString();
    for (const QString& library : needed) {
        EXPECT_FALSE(library.contains(QStringLiteral("Multimedia"))) << library.toStdString();
        EXPECT_FALSE(library.contains(QStringLiteral("pulse"))) << library.toStdString();
        EXPECT_FALSE(library.contains(QStringLiteral("sndfile"))) << library.toStdString();
    }
}

} // namespace
