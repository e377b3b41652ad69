/*
 * Starts the built program as a child process in an environment with no window-system variables, a
 * fresh empty runtime folder and each case's own settings. StartUp does all of this in its
 * constructor and starts the process at once, so a test only waits and reads stderr. The
 * parametrised test expects a normal exit with code 1 and a last line, the program's only one,
 * saying where it looked. Two more tests check that Qt's logging, asked for by rules, reaches
 * stderr whether the window system fails or comes up.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The limit on each wait for the child to finish or to write.
constexpr int kTimeoutMs = 10'000;
// The display name the cases use for an X server that is not there; the expected messages quote it
// as written.
constexpr char kUnreachable[] = ":4711";

// The program started with no window system reachable: what the case sets (%1 standing for the
// runtime folder) on top of an environment stripped of every variable that says where one is,
// with an empty runtime folder.
class StartUp {
public:
    explicit StartUp(const std::vector<std::pair<QString, QString>>& set) {
        environment_ = QProcessEnvironment::systemEnvironment();
        // Inherited logging rules go too, so only a case that sets QT_LOGGING_RULES gets Qt's own
        // lines on stderr.
        for (const char* name :
             {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE",
              "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "QT_LOGGING_RULES"})
            environment_.remove(QString::fromLatin1(name));
        // The folder is empty, so no Wayland socket is found in it; the expected messages name
        // sockets inside it.
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        // Values are copied before %1 is replaced: "%1/elsewhere" becomes the runtime folder's
        // path followed by /elsewhere.
        for (const auto& [name, value] : set)
            environment_.insert(name,
                                QString(value).replace(QStringLiteral("%1"), runtime_.path()));
        // The environment must be set before start, which runs the program with no arguments.
        program_.setProcessEnvironment(environment_);
        program_.start(QStringLiteral(TODOFUKEN_PROGRAM), {});
    }

    QProcess& program() { return program_; }
    QString runtimeFolder() const { return runtime_.path(); }

    // Takes what stderr has buffered so far; SkipEmptyParts drops the empty piece after the final
    // newline.
    QStringList errorLines() {
        return QString::fromLocal8Bit(program_.readAllStandardError())
            .split('\n', Qt::SkipEmptyParts);
    }

private:
    // Declared first so it is destroyed last, after QProcess's destructor has ended the child that
    // uses the folder.
    QTemporaryDir runtime_;
    QProcessEnvironment environment_;
    QProcess program_;
};

struct Case {
    const char* name;
    std::vector<std::pair<QString, QString>> set;
    const char*
        said; // after the program's name and "cannot open a window: "; %1 the runtime folder
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

class WithoutAWindowSystem : public testing::TestWithParam<Case> {};

TEST_P(WithoutAWindowSystem, ProgramSaysWhereItLookedInOneLastLineAndExitsWithFailure) {
    StartUp start(GetParam().set);
    ASSERT_TRUE(start.program().waitForFinished(kTimeoutMs));

    EXPECT_EQ(start.program().exitStatus(), QProcess::NormalExit); // no abort, no core dump
    EXPECT_EQ(start.program().exitCode(), 1);
    const QStringList lines = start.errorLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("todofuken: cannot open a window: ") +
                                QString::fromUtf8(GetParam().said).arg(start.runtimeFolder()))
        << lines.join('\n').toStdString();
    // Qt's lines may come before it, but only one line may carry the program's prefix.
    EXPECT_EQ(lines.filter(QStringLiteral("todofuken:")).size(), 1) << "one line of our own";
}

const QString kDisplay = QStringLiteral("DISPLAY");
const QString kSession = QStringLiteral("XDG_SESSION_TYPE");
const QString kPlatform = QStringLiteral("QT_QPA_PLATFORM");
const QString kWayland = QStringLiteral("WAYLAND_DISPLAY");
const QString kWaylandSession = QStringLiteral("wayland");

// Case names become test names. The table expects a Wayland session to try the socket first,
// wayland-0 by default, except when the desktop is GNOME. A QT_QPA_PLATFORM of wayland or xcb
// limits the attempt to that one system.
INSTANTIATE_TEST_SUITE_P(
    Environments, WithoutAWindowSystem,
    testing::Values(
        Case{"NoDisplay", {}, "no X display (DISPLAY is not set)"},
        Case{"EmptyDisplay", {{kDisplay, ""}}, "no X display (DISPLAY is not set)"},
        Case{"UnreachableDisplay",
             {{kDisplay, kUnreachable}},
             "the X display :4711 cannot be reached"},
        Case{"WaylandSession",
             {{kSession, kWaylandSession}, {kWayland, "wayland-9"}, {kDisplay, kUnreachable}},
             "the Wayland socket %1/wayland-9 cannot be reached; the X display :4711 cannot be "
             "reached"},
        Case{
            "WaylandSessionWithNeitherNamed",
            {{kSession, kWaylandSession}},
            "the Wayland socket %1/wayland-0 cannot be reached; no X display (DISPLAY is not set)"},
        Case{"WaylandSessionOfGnome",
             {{kSession, kWaylandSession},
              {QStringLiteral("XDG_CURRENT_DESKTOP"), "GNOME"},
              {kDisplay, kUnreachable}},
             "the X display :4711 cannot be reached"},
        Case{"WaylandChosen",
             {{kPlatform, kWaylandSession}, {kDisplay, kUnreachable}},
             "the Wayland socket %1/wayland-0 cannot be reached"},
        Case{"WaylandChosenAtAPath",
             {{kPlatform, kWaylandSession}, {kWayland, "%1/elsewhere"}},
             "the Wayland socket %1/elsewhere cannot be reached"},
        Case{"XChosenOnAWaylandSession",
             {{kPlatform, "xcb"}, {kSession, kWaylandSession}},
             "no X display (DISPLAY is not set)"},
        Case{"ANameQtDoesNotKnow",
             {{kPlatform, "nowhere"}},
             "the window system nowhere cannot be started"}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's messages of its own start, asked for with its logging rules, come before the line.
TEST(StartUpMessages, ThoseLoggedBeforeTheWindowSystemFailsReachStderr) {
    // An unreachable display with every qt.qpa category on: Qt's lines must come first and the
    // program's own line last.
    StartUp start(
        {{kDisplay, kUnreachable}, {QStringLiteral("QT_LOGGING_RULES"), "qt.qpa.*=true"}});
    ASSERT_TRUE(start.program().waitForFinished(kTimeoutMs));
    const QStringList lines = start.errorLines();
    ASSERT_GE(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("qt.qpa."))) << lines.first().toStdString();
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("todofuken: cannot open a window")));
}

TEST(StartUpMessages, ThoseLoggedBeforeTheWindowSystemIsUpReachStderrOnceItIs) {
    StartUp start({{kPlatform, QStringLiteral("offscreen")},
                   {QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin=true")}});
    // waitForReadyRead waits on the current read channel, so it must be stderr for the loop to see
    // the message.
    start.program().setReadChannel(QProcess::StandardError);
    QByteArray said;
    // Reads until the message has come or a wait fails or times out.
    while (!said.contains("qt.qpa.plugin") && start.program().waitForReadyRead(kTimeoutMs))
        said += start.program().readAllStandardError();
    EXPECT_TRUE(said.contains("qt.qpa.plugin")) << said.toStdString();
    EXPECT_EQ(start.program().state(), QProcess::Running) << "still running: the window is up";
    // The offscreen system comes up, so the program would keep running; it is killed and awaited
    // before StartUp goes.
    start.program().kill();
    start.program().waitForFinished();
}

} // namespace
