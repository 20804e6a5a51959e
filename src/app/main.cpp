#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "app/common/Prompts.h"
#include "app/window/MainWindow.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace {

// Fills the parser with the program's options and arguments.
void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Brickyard, a level editor for the NES game Wrecking Crew."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("IMAGE"),
                                 QStringLiteral("A ROM image (.nes) to open at start."),
                                 QStringLiteral("[IMAGE]"));
}

// Whether the command line asks only for help or the version, which need no
// windows and so no display.
bool asksForTextOnly(int argc, char* argv[]) {
    const QStringList textOnly = {QStringLiteral("-h"), QStringLiteral("--help"),
                                  QStringLiteral("-?"), QStringLiteral("--help-all"),
                                  QStringLiteral("-v"), QStringLiteral("--version")};
    for (int i = 1; i < argc; ++i) {
        if (textOnly.contains(QString::fromLocal8Bit(argv[i]))) {
            return true;
        }
    }
    return false;
}

void nameProgram() {
    // No display name: the window caption is exactly the program's own text.
    QCoreApplication::setApplicationName(QStringLiteral("Brickyard"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRICKYARD_VERSION));
}

} // namespace

int main(int argc, char* argv[]) {
    if (asksForTextOnly(argc, argv)) {
        // Prints and ends the program; a wrong option is reported the same way.
        QCoreApplication textOnly(argc, argv);
        nameProgram();
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(textOnly);
        return 0;
    }

    QApplication app(argc, argv);
    nameProgram();
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(app);

    const QString programDir = QApplication::applicationDirPath();
    brickyard::Settings settings(brickyard::SettingsFileLocation(programDir),
                                 brickyard::DataFolder(programDir));
    brickyard::QtPrompts prompts;
    brickyard::MainWindow window(settings, prompts);
    window.show();
    if (const QStringList images = parser.positionalArguments(); !images.isEmpty()) {
        window.openRomFile(images.first());
    }
    return QApplication::exec();
}
