#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need one application object for the whole run. They never need
// a display: without a platform chosen (test discovery runs us bare), use the
// offscreen one.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
