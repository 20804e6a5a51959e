// brickyard --help and --version print and end without any display.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace brickyard {
namespace {

// Starts the built program once per option with the display variables removed, and expects a
// normal exit, code 0 and the right words on standard output.
TEST(CommandLineTest, HelpAndVersionNeedNoDisplay) {
    const struct {
        const char* option;
        const char* saying;
    } cases[] = {
        {"--help", "Usage:"},
        {"-h", "Usage:"},
        {"--version", "Brickyard " BRICKYARD_TEST_VERSION},
        {"-v", "Brickyard " BRICKYARD_TEST_VERSION},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed from a copy of the environment, so the settings the test itself runs under stay as
    // they are and do not reach the program.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/brickyard"),
                      {QString::fromLatin1(c.option)});
        // False if the program did not start or still runs after 30 seconds.
        ASSERT_TRUE(program.waitForFinished(30000));
        // Checked as well as the code, since an exit code means nothing after a crash.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_TRUE(program.readAllStandardOutput().contains(c.saying));
    }
}

} // namespace
} // namespace brickyard
