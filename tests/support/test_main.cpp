#include "lsan_suppressions.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

// LeakSanitizer's built-in suppressions for every test program, so a run by
// hand and the test listing at build time (which gets no test environment)
// judge leaks the same way as CTest does.
extern "C" const char* __lsan_default_suppressions() { return kLsanSuppressions; }

// Every test program gets one QApplication; without a display it runs offscreen.
// Test discovery runs the program at build time without the test environment,
// so the platform is chosen here before the application object exists.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
