#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include "app/common/Prompts.h"
#include "app/common/Translations.h"
#include "app/window/MainWindow.h"
#include "core/ProgramVersion.h"
#include "core/VersionText.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace {

// Fills the parser with the program's options and arguments; returns the
// version option, which is our own: Qt's prints the version alone, ours
// names the licence as well.
QCommandLineOption describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Brickyard, a level editor for the NES game Wrecking Crew."));
    parser.addHelpOption();
    QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information."));
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("IMAGE"),
                                 QStringLiteral("A ROM image (.nes) to open at start."),
                                 QStringLiteral("[IMAGE]"));
    return version;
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
    QCoreApplication::setApplicationVersion(QString::fromLatin1(brickyard::kProgramVersion));
}

// Parses the command line; prints the version and says so when it was asked
// for (help and wrong options end the program inside the parser).
bool processCommandLine(QCommandLineParser& parser, const QCoreApplication& app) {
    const QCommandLineOption version = describeCommandLine(parser);
    parser.process(app);
    if (parser.isSet(version)) {
        QTextStream(stdout) << brickyard::VersionText(QCoreApplication::applicationName());
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication textOnly(argc, argv);
        nameProgram();
        QCommandLineParser parser;
        processCommandLine(parser, textOnly);
        return 0;
    }

    QApplication app(argc, argv);
    nameProgram();
    // Desktops match the windows to the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(brickyard::kApplicationId));
    QCommandLineParser parser;
    if (processCommandLine(parser, app)) {
        return 0;
    }

    const QString programDir = QApplication::applicationDirPath();
    // Before any file is read or written: a save in place keeps its journal
    // there, and every read looks there for one a stopped save left.
    brickyard::SetJournalFolders(brickyard::JournalFoldersFor(programDir));
    brickyard::Settings settings(brickyard::SettingsFileLocation(programDir),
                                 brickyard::DataFolder(programDir),
                                 brickyard::UserDataFolder(programDir));
    // Before any window exists: every text is translated as it is made.
    brickyard::InstallTranslations(settings.dataDir(),
                                   brickyard::Settings::StoredLanguage(settings.fileName()));
    brickyard::QtPrompts prompts;
    brickyard::MainWindow window(settings, prompts);
    window.show();
    if (const QStringList images = parser.positionalArguments(); !images.isEmpty()) {
        window.openRomFile(images.first());
    }
    return QApplication::exec();
}
