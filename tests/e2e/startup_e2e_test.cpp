#include "tests/support/board.h"
#include "tests/support/main_window_session.h"
#include "tests/support/piece_finder.h"
#include "tests/support/program_run.h"
#include "tests/support/screen.h"
#include "tests/support/title_scene.h"
#include "tests/support/tone.h"
#include "tests/support/x11_map_times.h"
#include "tests/support/x_desktop.h"
#include "ui/form1_layout.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace e2e {
namespace {

constexpr auto kWindowTimeout = 10s;
constexpr auto kExitTimeout = 5s;

TEST(StartUpOnScreen, TheTitleWindowRevealsTheTrailThenHandsOverToTheMainWindow) {
    movePointer({0, 0});
    const x11::MapTimes maps;
    ProgramRun run;
    const auto title = waitForWindow(kTitleCaption, kWindowTimeout);
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(clientRect(*title), kTitleClient);
    EXPECT_FALSE(windowShown(kMainCaption)) << "the title window comes first, alone";

    // The first pictures may come before the window has painted itself.
    QImage seen = waitForScreen(
        kTitleClient, [](const QImage& s) { return titleStepShown(s).has_value(); },
        kWindowTimeout);
    std::vector<int> steps = {titleStepShown(seen).value_or(-1)};
    ASSERT_GE(steps.back(), 0) << "the title window shows its banner";

    // A picture counts when the main window was not yet shown after it was taken.
    const auto deadline = run.startedAt() + kWindowTimeout;
    std::optional<WindowId> main;
    while (!main && std::chrono::steady_clock::now() < deadline) {
        seen = grabScreen(kTitleClient);
        main = shownWindow(kMainCaption);
        if (main)
            break;
        const std::optional<int> step = titleStepShown(seen);
        ASSERT_TRUE(step.has_value()) << "after step " << steps.back();
        steps.push_back(*step);
    }
    ASSERT_TRUE(main.has_value()) << "the main window came";
    const auto handOver = maps.mappedAt(*main, kWindowTimeout);
    ASSERT_TRUE(handOver.has_value()) << "the main window's map was noted";
    EXPECT_TRUE(std::ranges::is_sorted(steps)) << "no spot is covered again";
    EXPECT_LT(steps.front(), kTitleSteps) << "the reveal was seen under way";
    EXPECT_EQ(steps.back(), kTitleSteps) << "all spots and the globe were shown";
    EXPECT_GE(std::set<int>(steps.begin(), steps.end()).size(), 2u);
    EXPECT_GE(*handOver - run.startedAt(), kNominalHandOver)
        << "the hand-over waits for the whole animation";

    EXPECT_TRUE(waitUntil([] { return !windowShown(kTitleCaption); }, kWindowTimeout))
        << "the title window goes after the hand-over";
}

// The two ways a player ends the program: the frame's close button and the Quit key.
enum class Ending { CloseButton, QuitKey };

std::ostream& operator<<(std::ostream& out, Ending ending) {
    return out << (ending == Ending::CloseButton ? "the close button" : "the Quit key");
}

// Whether the ending was sent.
bool end(WindowId window, Ending ending) {
    if (ending == Ending::CloseButton)
        return closeWindow(window);
    pressKeys(window, QStringLiteral("ctrl+q"));
    return true;
}

class EndingOnScreen : public testing::TestWithParam<Ending> {};

TEST_P(EndingOnScreen, TheTitleWindowEndsTheProgramWithoutTheMainWindow) {
    ProgramRun run;
    const auto title = waitForWindow(kTitleCaption, kWindowTimeout);
    ASSERT_TRUE(title.has_value());
    // The X server answers in the order it is asked: the program had not handed over when the
    // ending was sent.
    ASSERT_FALSE(windowShown(kMainCaption)) << "the hand-over came before the ending";
    ASSERT_TRUE(end(*title, GetParam()));

    bool mainShown = false;
    const auto deadline = std::chrono::steady_clock::now() + kExitTimeout;
    while (run.isRunning() && std::chrono::steady_clock::now() < deadline) {
        mainShown = mainShown || windowShown(kMainCaption);
        run.waitForExit(10ms);
    }
    ASSERT_TRUE(run.waitForExit(0ms)) << "the program ended";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_FALSE(mainShown);
}

TEST_P(EndingOnScreen, TheMainWindowMidGameEndsTheProgramAtOnce) {
    MainWindowSession session;
    const PieceFinder finder(session.grab());
    session.clickAt(centreOf(ui::form1_layout::kCommand1));
    const QImage seen = session.waitFor(
        [&](const QImage& s) { return finder.recognise(s, startSpot()).has_value(); });
    ASSERT_TRUE(finder.recognise(seen, startSpot()).has_value()) << "a game runs";
    session.moveTo({400, 400});

    ASSERT_TRUE(end(session.window(), GetParam()));
    ASSERT_TRUE(session.run().waitForExit(kExitTimeout)) << "the program ended";
    EXPECT_FALSE(session.run().crashed());
    EXPECT_EQ(session.run().exitCode(), 0);
    EXPECT_FALSE(windowShown(kMainCaption));
    EXPECT_FALSE(windowShown(kTitleCaption)) << "no window comes back";
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingOnScreen,
                         testing::Values(Ending::CloseButton, Ending::QuitKey));

// Sets an environment variable for the programs started while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), before_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (wasSet_)
            qputenv(name_, before_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray before_;
    bool wasSet_;
};

// A sound server that takes connections and never answers, as one that hangs does.
class SilentSoundServer {
public:
    explicit SilentSoundServer(const QString& path)
        : address_("unix:" + QFile::encodeName(path)), socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un name{};
        name.sun_family = AF_UNIX;
        const QByteArray file = QFile::encodeName(path);
        EXPECT_LT(static_cast<std::size_t>(file.size()), sizeof(name.sun_path));
        std::copy_n(file.begin(), std::min(sizeof(name.sun_path) - 1, std::size_t(file.size())),
                    name.sun_path);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&name), sizeof(name)), 0);
        EXPECT_EQ(::listen(socket_, 8), 0);
    }
    ~SilentSoundServer() { ::close(socket_); }
    SilentSoundServer(const SilentSoundServer&) = delete;
    SilentSoundServer& operator=(const SilentSoundServer&) = delete;

    const QByteArray& address() const { return address_; }
    // Whether a client waits to be taken, which is all it ever gets.
    bool called() const {
        pollfd waiting{socket_, POLLIN, 0};
        return ::poll(&waiting, 1, 0) == 1;
    }

private:
    QByteArray address_;
    int socket_;
};

enum class Hang { SoundFileRead, SoundServer };

std::ostream& operator<<(std::ostream& out, Hang hang) {
    return out << (hang == Hang::SoundFileRead ? "a read of the sound file" : "the sound server");
}

class EndingWhileHung : public testing::TestWithParam<std::tuple<Hang, Ending>> {};

// Starting a game loads the sound module, which reads the sound file ahead of the first drop and
// connects to the sound server, each on a thread of its own. Neither hang ends while the test
// waits: the read never returns, and the sound client gives up on a server that does not answer
// only after 30 seconds. So a program whose end waits on one does not end in time, and one that
// ends at once does, the sanitizer build's leak check included.
TEST_P(EndingWhileHung, TheMainWindowEndsTheProgramAtOnceWhateverTheSoundWaitsOn) {
    const Hang hang = std::get<Hang>(GetParam());
    const Ending ending = std::get<Ending>(GetParam());
    QTemporaryDir folder;
    const QString readStuck = folder.filePath(QStringLiteral("read-stuck"));
    SilentSoundServer server(folder.filePath(QStringLiteral("native")));
    std::optional<MainWindowSession> session;
    if (hang == Hang::SoundFileRead) {
        const ScopedVariable preload("LD_PRELOAD", TODOFUKEN_STUCK_SOUND_FILE);
        const ScopedVariable mark("STUCK_READ_MARK", QFile::encodeName(readStuck));
        session.emplace();
    } else {
        const ScopedVariable sound("PULSE_SERVER", server.address());
        session.emplace();
    }
    ASSERT_TRUE(session->run().putFile(QStringLiteral("seikai2.wav"),
                                       toneWav(440, 0.3, SF_FORMAT_WAV | SF_FORMAT_PCM_16)));
    session->clickAt(centreOf(ui::form1_layout::kCommand1));
    ASSERT_TRUE(waitUntil(
        [&] { return hang == Hang::SoundFileRead ? QFile::exists(readStuck) : server.called(); },
        kWindowTimeout))
        << "the sound module did not get as far as the hang";

    ASSERT_TRUE(end(session->window(), ending));
    ASSERT_TRUE(session->run().waitForExit(kExitTimeout)) << "the program did not end in time";
    EXPECT_FALSE(session->run().crashed());
    EXPECT_EQ(session->run().exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hangs, EndingWhileHung,
                         testing::Combine(testing::Values(Hang::SoundFileRead, Hang::SoundServer),
                                          testing::Values(Ending::CloseButton, Ending::QuitKey)),
                         [](const auto& info) {
                             const bool read = std::get<Hang>(info.param) == Hang::SoundFileRead;
                             const bool button =
                                 std::get<Ending>(info.param) == Ending::CloseButton;
                             return std::string(read ? "FileRead" : "SoundServer") +
                                    (button ? "ByCloseButton" : "ByQuitKey");
                         });

} // namespace
} // namespace e2e
