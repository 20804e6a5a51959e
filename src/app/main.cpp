#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include "app/common/Prompts.h"
#include "app/window/MainWindow.h"
#include "core/ProgramVersion.h"
#include "core/VersionText.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No display name: the window caption is exactly the program's own text.
    QApplication::setApplicationName(QStringLiteral("Brickyard"));
    QApplication::setApplicationVersion(QString::fromLatin1(brickyard::kProgramVersion));
    // Desktops match the windows to the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(brickyard::kApplicationId));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Brickyard, a level editor for the NES game Wrecking Crew."));
    parser.addHelpOption();
    // Qt's own version option prints the version alone; ours names the
    // licence as well.
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("IMAGE"),
                                 QStringLiteral("A ROM image (.nes) to open at start."),
                                 QStringLiteral("[IMAGE]"));
    parser.process(app);
    if (parser.isSet(version)) {
        QTextStream(stdout) << brickyard::VersionText(QApplication::applicationName());
        return 0;
    }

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
