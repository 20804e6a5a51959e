// The yardstick: a bare Qt window with a menu, a toolbar and two image views
// of the editor's sizes, and nothing else.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include "FirstPaintQuit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"File", "Tools", "Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    }
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    for (int i = 0; i < 7; ++i) {
        toolbar->addAction(QStringLiteral("A"));
    }
    auto* central = new QWidget(&window);
    auto* layout = new QHBoxLayout(central);
    for (const QSize size : {QSize(384, 512), QSize(64, 512)}) {
        auto* view = new QLabel(central);
        view->setFixedSize(size);
        layout->addWidget(view);
    }
    window.setCentralWidget(central);
    brickyard::bench::FirstPaintQuit quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
