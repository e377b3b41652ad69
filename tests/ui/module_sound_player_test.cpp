#include "platform/module_sound_player.h"
#include "tests/temporary_working_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <string>

namespace {

// Two games' worth of plays, each game readied as a start readies it, or not; then the player
// ends, which waits for a load still running. What the player said on stderr is given back.
std::string play(const QString& modulePath, bool prepared = true) {
    testing::internal::CaptureStderr();
    {
        platform::ModuleSoundPlayer player(modulePath);
        for (int game = 0; game < 2; ++game) {
            if (prepared)
                player.prepare();
            // Long enough for a load to end and its result to be taken by a play.
            for (int drop = 0; drop < 20; ++drop) {
                player.playFile(quiz::kCorrectSoundFile);
                QTest::qWait(10);
            }
        }
    }
    return testing::internal::GetCapturedStderr();
}

TEST(ModuleSoundPlayer, IsFoundInTheProgramsOwnFolderTreeNeverInTheWorkingFolder) {
    const QString path = platform::ModuleSoundPlayer::besideProgram();
    EXPECT_TRUE(path.startsWith(QCoreApplication::applicationDirPath() + '/'))
        << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/libtodofuken_audio.so"))) << path.toStdString();
}

// Whether the module is in the process, without loading it.
bool isLoaded(const char* module) {
    void* handle = ::dlopen(module, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        ::dlclose(handle); // the look counted as one more use
    return handle != nullptr;
}

TEST(ModuleSoundPlayer, LoadsTheAudioModuleQuietly) {
    test::TemporaryWorkingFolder folder;
    EXPECT_EQ(play(QStringLiteral(TODOFUKEN_AUDIO_MODULE_FILE)), "");
    EXPECT_TRUE(isLoaded(TODOFUKEN_AUDIO_MODULE_FILE));
}

TEST(ModuleSoundPlayer, AMissingOrBrokenModuleMeansSilenceAndOneLineOnStderr) {
    test::TemporaryWorkingFolder folder;
    QFile broken(QStringLiteral("broken.so"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    const QString brokenPath = QDir::current().absoluteFilePath(broken.fileName());
    EXPECT_EQ(play(brokenPath, false), "") << "nothing is loaded until a game is to start";

    for (const QString& path : {QDir::current().absoluteFilePath("missing.so"), brokenPath}) {
        const std::string said = play(path);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("no sound"), std::string::npos) << said;
        EXPECT_NE(said.find(path.toStdString()), std::string::npos) << said;
    }
}

} // namespace
