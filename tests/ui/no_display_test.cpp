#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* display; // nullptr: not set at all
};

class WithoutADisplay : public testing::TestWithParam<Case> {};

TEST_P(WithoutADisplay, ProgramSaysSoInOneLineAndExitsWithFailure) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("DISPLAY");
    if (GetParam().display)
        environment.insert("DISPLAY", GetParam().display);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TODOFUKEN_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(10000));

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit); // no abort, no core dump
    EXPECT_NE(program.exitCode(), 0);
    const QStringList lines =
        QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("cannot open a window")));
}

INSTANTIATE_TEST_SUITE_P(Displays, WithoutADisplay,
                         testing::Values(Case{"Unset", nullptr}, Case{"Empty", ""},
                                         Case{"Unreachable", ":4711"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
