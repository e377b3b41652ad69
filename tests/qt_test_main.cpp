#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Widget tests need an application object for their whole run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // As the program does: Qt 6.4's PulseAudio back end can abort while tearing down a sound
    // stream that closed just before the process ends.
    std::fflush(nullptr);
    std::_Exit(status);
}
