// One mouse move with the left button held over the level view of a real
// (offscreen) main window, from the event until the view has repainted, at
// the default zoom and at the largest.
#include <cstring>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/common/Prompts.h"
#include "app/window/ImageView.h"
#include "app/window/MainWindow.h"
#include "core/FileIO.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"
#include "demo/DemoImage.h"

namespace brickyard::bench {
namespace {

// Answers the open dialog with the demo image; nothing else is asked.
class DemoPrompts final : public Prompts {
public:
    explicit DemoPrompts(QString rom) : rom_(std::move(rom)) {}
    void showMessage(QWidget*, const QString&) override {}
    void showError(QWidget*, const QString& text) override { qFatal("%s", qPrintable(text)); }
    Answer askYesNoCancel(QWidget*, const QString&) override { return Answer::Cancel; }
    Answer askToSaveChanges(QWidget*, const QString&) override { return Answer::No; }
    bool confirm(QWidget*, const QString&) override { return false; }
    QString openFileName(QWidget*, const QString&, const QString&, OpenMode) override {
        return rom_;
    }
    QString saveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString folderName(QWidget*, const QString&) override { return {}; }

private:
    QString rom_;
};

void BM_DragPaintEvent(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    QTemporaryDir programDir;
    const QString dir = programDir.path();
    const QByteArray description = DemoDescriptionText().toUtf8();
    QDir().mkpath(dir + QStringLiteral("/Data"));
    WriteWholeFile(DescriptionFilePath(dir),
                   {reinterpret_cast<const std::uint8_t*>(description.constData()),
                    static_cast<std::size_t>(description.size())});
    const QString rom = dir + QStringLiteral("/demo.nes");
    WriteWholeFile(rom, MakeDemoImage());

    Settings settings(SettingsFilePath(dir), dir);
    DemoPrompts prompts(rom);
    MainWindow window(settings, prompts);
    window.setExitHandler([] {});
    window.show();
    QCoreApplication::processEvents();
    window.findChild<QAction*>(QStringLiteral("actOpenROM"))->trigger();
    window.document().jumpTo(kDemoLadderPhase);
    for (int z = Settings::kDefaultZoom; z < zoom; ++z) {
        window.findChild<QAction*>(QStringLiteral("actZoomIn"))->trigger();
    }
    QCoreApplication::processEvents();

    auto* view = window.findChild<ImageView*>(QStringLiteral("imgLevel"));
    QPoint grab(8 * zoom, 8 * zoom);
    QMouseEvent press(QEvent::MouseButtonPress, grab, view->mapToGlobal(grab), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    int step = 0;
    for (auto _ : state) {
        // Every move places another block type, so every picture differs;
        // choosing it (a key, as the user would) is not measured.
        state.PauseTiming();
        const int type = step % 16;
        QKeyEvent key(QEvent::KeyPress, type < 10 ? Qt::Key_0 + type : Qt::Key_A + type - 10,
                      Qt::NoModifier);
        QWidget* focused = window.focusWidget();
        QCoreApplication::sendEvent(focused != nullptr ? focused : &window, &key);
        // The picker's redraw for the new type is not the drag's.
        QCoreApplication::processEvents();
        window.repaint();
        state.ResumeTiming();
        const QPointF at(zoom * (8 + 16 * (step % 2)), 8 * zoom);
        ++step;
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        view->repaint();
    }
}
BENCHMARK(BM_DragPaintEvent)->Arg(2)->Arg(6);

// The yardstick of the 6x view: one memcpy of its pixels.
void BM_MemcpyLevelView6x(benchmark::State& state) {
    const std::size_t bytes = std::size_t{kLevelWidth} * 6 * kLevelHeight * 6 * 4;
    std::vector<std::uint8_t> from(bytes, 1);
    std::vector<std::uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyLevelView6x);

} // namespace
} // namespace brickyard::bench
