// The editor's own start-up, as main.cpp does it, ended at the first paint
// of the main window.
#include <QApplication>

#include "FirstPaintQuit.h"
#include "app/editor/Prompts.h"
#include "app/editor/TfrmWreckingCrew.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brickyard"));
    brickyard::Settings settings;
    brickyard::QtPrompts prompts;
    brickyard::TfrmWreckingCrew window(QApplication::applicationDirPath(), settings, prompts);
    brickyard::bench::FirstPaintQuit quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
