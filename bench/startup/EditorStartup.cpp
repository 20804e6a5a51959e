// The editor's own start-up, as main.cpp does it, ended at the first paint
// of the main window or, with an image named on the command line, at the
// first paint of the level view showing its opened phase.
#include <QApplication>

#include "FirstPaintQuit.h"
#include "app/common/Prompts.h"
#include "app/window/MainWindow.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brickyard"));
    const QString programDir = QApplication::applicationDirPath();
    brickyard::SetJournalFolders(brickyard::JournalFoldersFor(programDir));
    brickyard::Settings settings(brickyard::SettingsFileLocation(programDir),
                                 brickyard::DataFolder(programDir));
    brickyard::QtPrompts prompts;
    brickyard::MainWindow window(settings, prompts);
    brickyard::bench::FirstPaintQuit quit;
    const QStringList arguments = QApplication::arguments();
    QWidget* watched = &window;
    if (arguments.size() > 1) {
        watched = window.findChild<QWidget*>(QStringLiteral("imgLevel"));
    }
    watched->installEventFilter(&quit);
    window.show();
    if (arguments.size() > 1) {
        window.openRomFile(arguments.at(1));
    }
    return QApplication::exec();
}
