#include "audio/default_chime.h"
#include "audio/sound_loader.h"
#include "tests/support/game_play.h"
#include "tests/support/main_window_session.h"
#include "tests/support/program_run.h"
#include "tests/support/sound_client.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/tone.h"
#include "tests/support/x_desktop.h"

#include <QFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The installed package, started the way its desktop entry says: its Exec, in its Path.
namespace e2e {
namespace {

constexpr auto kWindowTimeout = 20s;

struct DesktopEntry {
    QString exec;
    QString path;
    QString startupWmClass;
};

DesktopEntry readDesktopEntry() {
    const QString file = QStringLiteral("/usr/share/applications/%1.desktop").arg(TODOFUKEN_APP_ID);
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    QSettings entry(file, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    return {entry.value("Exec").toString(), entry.value("Path").toString(),
            entry.value("StartupWMClass").toString()};
}

// The entry's command is the program's full path alone: no arguments, no field codes.
Launch asTheMenuStartsIt(const DesktopEntry& entry) {
    EXPECT_TRUE(entry.exec.startsWith('/') && !entry.exec.contains(' '))
        << entry.exec.toStdString();
    EXPECT_TRUE(entry.path.startsWith('/')) << entry.path.toStdString();
    return {entry.exec, entry.path};
}

std::vector<double> notesOf(const QString& wavFile) {
    const audio::LoadedSound sound = audio::loadSoundFile(wavFile.toStdString());
    EXPECT_TRUE(sound.clip) << "a playable WAV file: " << sound.refusal;
    return sound.clip ? dominantFrequencies(samplesOf(*sound.clip),
                                            static_cast<int>(sound.clip->sampleRate))
                      : std::vector<double>{};
}

TEST(InstalledPackage, FromItsMenuEntryTheTitleWindowThenTheMainWindowOfTheEntrysClassAppear) {
    const DesktopEntry entry = readDesktopEntry();
    ProgramRun run(asTheMenuStartsIt(entry));
    EXPECT_TRUE(waitForWindow(kTitleCaption, kWindowTimeout).has_value());
    const std::optional<WindowId> main = waitForWindow(kMainCaption, kWindowTimeout);
    ASSERT_TRUE(main.has_value());
    EXPECT_EQ(windowClass(*main), entry.startupWmClass)
        << "the desktop matches the window to its menu entry";
}

// What the program maps while it plays must come from the package's dependencies: on a fresh
// machine nothing else is installed with it.
void expectOnlyDependenciesLoaded(qint64 pid) {
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(QStringLiteral(TODOFUKEN_RUNTIME_CHECK),
                {QStringLiteral(TODOFUKEN_PACKAGE), QString::number(pid)});
    ASSERT_TRUE(check.waitForFinished(60'000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
}

// The first game loads the sound module, which connects to the sound server and reads the sound
// file, each on a thread of its own: once connected, a drop is heard, and it is the shipped
// sound once the file is read, the chime before.
TEST(InstalledPackage, ACorrectDropPlaysTheShippedSoundWithOnlyThePackagesDependencies) {
    const DesktopEntry entry = readDesktopEntry();
    const std::vector<double> shipped = notesOf(entry.path + "/seikai2.wav");
    const audio::SoundClip chime = audio::defaultChime();
    const std::vector<double> chimeNotes =
        dominantFrequencies(samplesOf(chime), static_cast<int>(chime.sampleRate));
    ASSERT_FALSE(sameFrequencies(shipped, chimeNotes)) << "the shipped sound is not the chime";

    MainWindowSession session(asTheMenuStartsIt(entry));
    GamePlay game(session);
    std::optional<int> piece = game.start();
    ASSERT_TRUE(piece.has_value());
    ASSERT_TRUE(waitForSoundClient(session.run().processId(), kWindowTimeout));
    std::vector<int> placed;
    const auto dropListening = [&] { return game.dropListeningForTheNext(piece, placed); };
    EXPECT_TRUE(heardAtThisDropOrTheNext(dropListening, SoundRecorder::kRate, chimeNotes, shipped))
        << "the shipped sound was heard, the chime before it was read";
    expectOnlyDependenciesLoaded(session.run().processId());
}

} // namespace
} // namespace e2e
