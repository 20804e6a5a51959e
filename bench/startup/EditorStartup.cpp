// The editor's own start-up, as main.cpp does it, ended at the first paint
// of the main window.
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
    brickyard::Settings settings(brickyard::SettingsFilePath(programDir), programDir);
    brickyard::QtPrompts prompts;
    brickyard::MainWindow window(settings, prompts);
    brickyard::bench::FirstPaintQuit quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
