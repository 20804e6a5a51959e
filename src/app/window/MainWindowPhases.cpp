// Every phase at a glance, a phase through the clipboard, the level view as
// a picture.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>

#include "app/common/Prompts.h"
#include "app/common/SuggestedPaths.h"
#include "app/tools/RegionClipboard.h"
#include "app/tools/ToolManager.h"
#include "app/window/LevelView.h"
#include "app/window/MainWindow.h"
#include "app/window/PhaseChangeReport.h"
#include "app/window/PhasesDock.h"
#include "core/exchange/LevelDataFile.h"
#include "core/exchange/PhaseClipboard.h"
#include "core/graphics/PngFile.h"
#include "core/settings/Settings.h"

namespace brickyard {
// The dock draws the pictures it put off while hidden from its own showEvent, so showing it is
// enough to bring them up to date. The window is fitted only afterwards, once the dock's
// visibility has changed.
void MainWindow::togglePhasesDock(bool shown) {
    phasesDock_->setVisible(shown);
    fitToViews();
}

void MainWindow::copyPhase() {
    run([this] {
        // A part of the phase selected goes as a region of cells.
        if (tools_->copySelection()) {
            showStatus(tr("Cells copied."));
            return;
        }
        // Reached only when copySelection reports that it copied no cells, so the whole phase is
        // the fallback.
        const LevelBytes phase = document_.phaseBytes(document_.currentPhase());
        const ByteArray file = EncodeLevelData(phase);
        // The clipboard takes ownership in setMimeData, so the object must not be deleted here. It
        // carries the same phase twice: in the program's own format, which pastePhase prefers, and
        // as text.
        auto* mime = new QMimeData;
        mime->setData(kPhaseMimeType, QByteArray(reinterpret_cast<const char*>(file.data()),
                                                 static_cast<qsizetype>(file.size())));
        mime->setText(PhaseToText(phase));
        QGuiApplication::clipboard()->setMimeData(mime);
        showStatus(tr("Phase %1 copied.").arg(document_.currentPhase() + 1));
    });
}

void MainWindow::pastePhase() {
    run([this] {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        std::optional<LevelBytes> phase;
        // The program's own format wins over text. When neither yields a phase, the clipboard is
        // tried for a region of cells, so text that is no phase does not end the paste.
        if (mime != nullptr && mime->hasFormat(kPhaseMimeType)) {
            const QByteArray bytes = mime->data(kPhaseMimeType);
            phase = PhaseFromLevelData(ByteArray(bytes.begin(), bytes.end()));
        } else if (mime != nullptr && mime->hasText()) {
            phase = PhaseFromText(mime->text());
        }
        if (!phase) {
            if (const std::optional<GridRegion> region = RegionOnClipboard()) {
                // The cells float until they are placed, and nothing is imported here. The level
                // view gets the focus so that the keyboard goes to it.
                tools_->startPaste(*region);
                imgLevel_->setFocus();
                return;
            }
        }
        if (!phase) {
            showStatus(tr("Nothing pasted: the clipboard holds no phase and no cells."));
            return;
        }
        // The report is created before the import and shown after it; keep this order.
        PhaseChangeReport report(document_, tr("Paste Phase"));
        document_.importLevel(document_.currentPhase(), *phase, tr("Paste Phase"));
        showChangedPhases(report);
    });
}

void MainWindow::exportPicture() {
    run([this] {
        // Phases count from 0 in the document and from 1 for the user: current phase 0 of an image
        // with base name "game" suggests "game phase 1.png".
        const QString name =
            tr("%1 phase %2.png").arg(ImageBaseName(document_)).arg(document_.currentPhase() + 1);
        const QString path =
            prompts_.saveFileName(this, SuggestedPath(document_, name), tr("PNG pictures (*.png)"),
                                  QStringLiteral("png"));
        if (path.isEmpty()) {
            return;
        }
        // What the level view shows: its zoom, and grid lines if they show.
        WritePngFile(path, document_.levelPicture(showGridlines_, settings_.gridlineColour()),
                     zoom());
    });
}

} // namespace brickyard
