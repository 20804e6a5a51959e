#include <QApplication>
#include <QCommandLineParser>

#include "app/common/Prompts.h"
#include "app/window/MainWindow.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No display name: the window caption is exactly the program's own text.
    QApplication::setApplicationName(QStringLiteral("Brickyard"));
    QApplication::setApplicationVersion(QStringLiteral(BRICKYARD_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Brickyard, a level editor for the NES game Wrecking Crew."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("IMAGE"),
                                 QStringLiteral("A ROM image (.nes) to open at start."),
                                 QStringLiteral("[IMAGE]"));
    parser.process(app);

    const QString programDir = QApplication::applicationDirPath();
    brickyard::Settings settings(brickyard::SettingsFileLocation(programDir),
                                 brickyard::DataFolder(programDir),
                                 brickyard::UserDataFolder(programDir));
    brickyard::QtPrompts prompts;
    brickyard::MainWindow window(settings, prompts);
    window.show();
    if (const QStringList images = parser.positionalArguments(); !images.isEmpty()) {
        window.openRomFile(images.first());
    }
    return QApplication::exec();
}
