#include <QApplication>

#include "app/common/Prompts.h"
#include "app/window/MainWindow.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No display name: the window caption is exactly the program's own text.
    QApplication::setApplicationName(QStringLiteral("Brickyard"));

    const QString programDir = QApplication::applicationDirPath();
    brickyard::Settings settings(brickyard::SettingsFilePath(programDir), programDir);
    brickyard::QtPrompts prompts;
    brickyard::MainWindow window(settings, prompts);
    window.show();
    return QApplication::exec();
}
