// Editing in a real (offscreen) main window, from the event until the
// window's backing store shows the change: one mouse move of a drag at the
// default zoom and at the largest, and a fill of every cell with the fill tool.
#include <cstring>
#include <memory>
#include <vector>

#include <QAction>
#include <QBackingStore>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include "app/common/Prompts.h"
#include "app/views/ImageView.h"
#include "app/window/MainWindow.h"
#include "core/files/FileIO.h"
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
    using Prompts::openFileName;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&,
                         OpenMode) override {
        return rom_;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }

private:
    QString rom_;
};

// How far into a cell the frames reach that the level view draws over the
// cell under the mouse and the keyboard's cursor (the clicked cell).
constexpr int kFrameWidth = 6;

// A real main window on the demo image's ladder phase at a zoom, as the user
// has it: shown, the image opened through Open ROM.
class DemoWindow {
public:
    explicit DemoWindow(int zoom) {
        const QString dir = programDir_.path();
        const QByteArray description = DemoDescriptionText().toUtf8();
        QDir().mkpath(dir + QStringLiteral("/Data"));
        WriteWholeFile(DescriptionFilePath(dir),
                       {reinterpret_cast<const std::uint8_t*>(description.constData()),
                        static_cast<std::size_t>(description.size())});
        const QString rom = dir + QStringLiteral("/demo.nes");
        WriteWholeFile(rom, MakeDemoImage());
        settings_ = std::make_unique<Settings>(SettingsFilePath(dir), dir);
        prompts_ = std::make_unique<DemoPrompts>(rom);
        window_ = std::make_unique<MainWindow>(*settings_, *prompts_);
        window_->setExitHandler([] {});
        window_->show();
        QCoreApplication::processEvents();
        window_->findChild<QAction*>(QStringLiteral("actOpenROM"))->trigger();
        window_->document().jumpTo(kDemoLadderPhase);
        for (int z = Settings::kDefaultZoom; z < zoom; ++z) {
            window_->findChild<QAction*>(QStringLiteral("actZoomIn"))->trigger();
        }
        QCoreApplication::processEvents();
        view_ = window_->findChild<ImageView*>(QStringLiteral("imgLevel"));
    }

    MainWindow& window() { return *window_; }
    ImageView& view() { return *view_; }

    // Whether the window's backing store shows the level cell (column, row)
    // as the document draws it now, inside the frames the view draws over it.
    bool showsCell(QPoint cell) {
        auto* stored = dynamic_cast<QImage*>(window_->backingStore()->paintDevice());
        if (stored == nullptr) {
            return false;
        }
        const int zoom = view_->scale();
        const QRect inPicture(cell.x() * kCellWidth, cell.y() * kCellHeight, kCellWidth,
                              kCellHeight);
        const QRect inView(inPicture.topLeft() * zoom, inPicture.size() * zoom);
        const QRect inWindow = inView.translated(view_->mapTo(window_.get(), QPoint(0, 0)));
        const bool gridlines = window_->gridlinesShown();
        const QImage expected =
            ScaleOpaque(window_->document()
                            .levelPicture(gridlines, settings_->gridlineColour())
                            .copy(inPicture),
                        zoom);
        const QRect inside =
            expected.rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
        return stored->copy(inWindow).convertToFormat(QImage::Format_RGB32).copy(inside) ==
               expected.copy(inside);
    }

private:
    QTemporaryDir programDir_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<DemoPrompts> prompts_;
    std::unique_ptr<MainWindow> window_;
    ImageView* view_ = nullptr;
};

// What the user waits for on a drag step: from the move event until the
// window's backing store shows the new block, through Qt's ordinary update
// path (the posted update request), nothing repainted by force.
void BM_DragPaintEvent(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    DemoWindow demo(zoom);
    MainWindow& window = demo.window();
    ImageView* view = &demo.view();
    QPoint grab(8 * zoom, 8 * zoom);
    QMouseEvent press(QEvent::MouseButtonPress, grab, view->mapToGlobal(grab), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        // Every move places another block type, so every picture differs;
        // choosing it (a key, as the user would) and the picker's redraw
        // for it are not measured.
        state.PauseTiming();
        const int type = step % 16;
        QKeyEvent key(QEvent::KeyPress, type < 10 ? Qt::Key_0 + type : Qt::Key_A + type - 10,
                      Qt::NoModifier);
        QWidget* focused = window.focusWidget();
        QCoreApplication::sendEvent(focused != nullptr ? focused : &window, &key);
        QCoreApplication::processEvents();
        const QPoint cell(step % 2, 0);
        const QPointF at(zoom * (8 + kCellWidth * cell.x()), 8 * zoom);
        ++step;
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        state.ResumeTiming();
        QCoreApplication::sendEvent(view, &move);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (window.document().cellType(cell) != type || !demo.showsCell(cell)) {
            state.SkipWithError("the new block is not in the window's backing store");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DragPaintEvent)->Arg(2)->Arg(6);

// A fill of a one-type phase, which changes all 96 cells: from the click of
// the fill tool until the backing store shows the filled phase.
void BM_FloodFillPhase(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    DemoWindow demo(zoom);
    MainWindow& window = demo.window();
    RomDocument& document = window.document();
    ImageView* view = &demo.view();
    // Each fill is its own undo step; the stack keeps only a few.
    document.undoStack()->setUndoLimit(4);
    QList<QPoint> everyCell;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            everyCell.append(QPoint(column, row));
        }
    }
    document.paintCells(everyCell, 0);
    window.findChild<QAction*>(QStringLiteral("actToolFill"))->trigger();
    QCoreApplication::processEvents();
    const QPoint clicked(5, 3);
    const QPointF at(zoom * (kCellWidth * clicked.x() + 8), zoom * (kCellHeight * clicked.y() + 8));
    int step = 0;
    for (auto _ : state) {
        // The block type is chosen with its key, as the user would; that
        // and the picker's redraw for it are not measured.
        state.PauseTiming();
        const int type = 2 + step % 2;
        ++step;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + type, Qt::NoModifier);
        QWidget* focused = window.focusWidget();
        QCoreApplication::sendEvent(focused != nullptr ? focused : &window, &key);
        QCoreApplication::processEvents();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        state.ResumeTiming();
        QCoreApplication::sendEvent(view, &press);
        QCoreApplication::sendEvent(view, &release);
        QCoreApplication::processEvents();
        state.PauseTiming();
        const QPoint corner(kGridColumns - 1, kGridRows - 1);
        if (document.cellType(corner) != type || document.cellType(QPoint(0, 0)) != type ||
            !demo.showsCell(corner) || !demo.showsCell(QPoint(0, 0)) || !demo.showsCell(clicked)) {
            state.SkipWithError("the filled phase is not in the window's backing store");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloodFillPhase)->Arg(2);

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
