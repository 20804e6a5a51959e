// One mouse move with the left button held over the level view of a real
// (offscreen) main window, from the event until the view has repainted.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/editor/ImageView.h"
#include "app/editor/Prompts.h"
#include "app/editor/TfrmWreckingCrew.h"
#include "core/FileIO.h"
#include "core/settings/ProgramFiles.h"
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
    QString openFileName(QWidget*, const QString&, const QString&, OpenMode) override {
        return rom_;
    }
    QString saveFileName(QWidget*, const QString&, const QString&) override { return {}; }

private:
    QString rom_;
};

void BM_DragPaintEvent(benchmark::State& state) {
    QTemporaryDir programDir;
    const QString dir = programDir.path();
    const QByteArray description = DemoDescriptionText().toUtf8();
    QDir().mkpath(dir + QStringLiteral("/Data"));
    WriteWholeFile(DescriptionFilePath(dir),
                   {reinterpret_cast<const std::uint8_t*>(description.constData()),
                    static_cast<std::size_t>(description.size())});
    const QString rom = dir + QStringLiteral("/demo.nes");
    WriteWholeFile(rom, MakeDemoImage());

    Settings settings;
    DemoPrompts prompts(rom);
    TfrmWreckingCrew window(dir, settings, prompts);
    window.show();
    QCoreApplication::processEvents();
    window.actOpenROMExecute();
    window.document().jumpTo(kDemoLadderPhase);
    window.DrawLevel();
    QCoreApplication::processEvents();

    ImageView* view = window.imgLevel;
    int step = 0;
    for (auto _ : state) {
        // Every move places another block type, so every picture differs.
        window.document().SelectedBlock = step % 16;
        const QPointF at(16 + 32 * (step % 2), 16);
        ++step;
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        view->repaint();
    }
}
BENCHMARK(BM_DragPaintEvent);

} // namespace
} // namespace brickyard::bench
