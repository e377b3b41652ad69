#include "platform/module_sound_player.h"
#include "tests/temporary_working_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Starts the load, plays once while it may still run, and waits for it: the player's end waits
// for a load still running. What the load said on stderr is given back.
std::string loadAndPlay(const QString& modulePath) {
    testing::internal::CaptureStderr();
    {
        platform::ModuleSoundPlayer player(modulePath);
        QCoreApplication::processEvents();
        player.playFile(quiz::kCorrectSoundFile);
    }
    return testing::internal::GetCapturedStderr();
}

TEST(ModuleSoundPlayer, IsFoundInTheProgramsOwnFolderTreeNeverInTheWorkingFolder) {
    const QString path = platform::ModuleSoundPlayer::besideProgram();
    EXPECT_TRUE(path.startsWith(QCoreApplication::applicationDirPath() + '/'))
        << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/libtodofuken_audio.so"))) << path.toStdString();
}

TEST(ModuleSoundPlayer, LoadsTheAudioModuleQuietly) {
    test::TemporaryWorkingFolder folder;
    EXPECT_EQ(loadAndPlay(QStringLiteral(TODOFUKEN_AUDIO_MODULE_FILE)), "");
}

TEST(ModuleSoundPlayer, AMissingOrBrokenModuleMeansSilenceAndOneLineOnStderr) {
    test::TemporaryWorkingFolder folder;
    QFile broken(QStringLiteral("broken.so"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    const QString brokenPath = QDir::current().absoluteFilePath(broken.fileName());

    for (const QString& path : {QDir::current().absoluteFilePath("missing.so"), brokenPath}) {
        const std::string said = loadAndPlay(path);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("no sound"), std::string::npos) << said;
        EXPECT_NE(said.find(path.toStdString()), std::string::npos) << said;
    }
}

} // namespace
