#include "platform/exit_without_teardown.h"

#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need an application object for their whole run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    platform::exitWithoutTeardown(RUN_ALL_TESTS());
}
