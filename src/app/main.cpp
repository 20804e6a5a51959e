#include <QApplication>

#include "app/editor/Prompts.h"
#include "app/editor/TfrmWreckingCrew.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No display name: the window caption is exactly the program's own text.
    QApplication::setApplicationName(QStringLiteral("Brickyard"));

    brickyard::Settings settings;
    brickyard::QtPrompts prompts;
    brickyard::TfrmWreckingCrew frmWreckingCrew(QApplication::applicationDirPath(), settings,
                                                prompts);
    frmWreckingCrew.show();
    return QApplication::exec();
}
