/*
 * Moves whole phases, and regions of cells, between the document, the clipboard and level pack
 * folders. Paste looks for a phase first and for cells second: a phase goes straight into the
 * document, while cells are handed to ToolManager to float until they are placed. Paste in Place
 * skips the floating and edits the grid directly. Swap, export and import leave the choices to
 * dialogs that are given the document. Where phases may be replaced, a PhaseChangeReport is
 * created before the change and passed to reportChangedPhases after it.
 */
#include "app/commands/PhaseCommands.h"

#include <optional>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include "app/common/Prompts.h"
#include "app/common/SuggestedPaths.h"
#include "app/dialogs/ExportPhasesDialog.h"
#include "app/dialogs/ImportPhasesDialog.h"
#include "app/dialogs/SwapPhaseDialog.h"
#include "app/services/PhaseChangeReport.h"
#include "app/tools/RegionClipboard.h"
#include "app/tools/ToolManager.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelDataFile.h"
#include "core/exchange/LevelPack.h"
#include "core/exchange/PhaseClipboard.h"

namespace brickyard {

PhaseCommands::PhaseCommands(RomDocument& document, Prompts& prompts, ToolManager& tools,
                             QWidget& levelView, QWidget& window)
    : CommandGroup(document, prompts, window), tools_(tools), levelView_(levelView) {
    actions_.paste =
        makeAction("actPastePhase", tr("&Paste"), Needs::Image, [this] { pastePhase(); });
    actions_.paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    actions_.pasteInPlace = makeAction("actPasteInPlace", tr("Paste &in Place"), Needs::Image,
                                       [this] { pasteInPlace(); });
    actions_.pasteInPlace->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    actions_.swap = makeAction("actSwapPhase", tr("S&wap Phase With..."), Needs::Image,
                               [this] { swapPhaseWith(); });
    actions_.exportPhases = makeAction("actExportPhases", tr("Export Phas&es..."), Needs::Image,
                                       [this] { exportPhases(); });
    actions_.importPhases = makeAction("actImportPhases", tr("Impo&rt Phases..."), Needs::Image,
                                       [this] { importPhases(); });
}

void PhaseCommands::pastePhase() {
    run([this] {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        std::optional<LevelBytes> phase;
        // The phase format wins over text, and text is tried only when that format is absent. Text
        // that is no phase leaves the optional empty, so the search goes on to cells.
        if (mime != nullptr && mime->hasFormat(kPhaseMimeType)) {
            const QByteArray bytes = mime->data(kPhaseMimeType);
            phase = PhaseFromLevelData(ByteArray(bytes.begin(), bytes.end()));
        } else if (mime != nullptr && mime->hasText()) {
            phase = PhaseFromText(mime->text());
        }
        if (!phase) {
            if (const std::optional<GridRegion> region = RegionOnClipboard()) {
                // Only starts the paste: the document is unchanged at this point, so there is
                // nothing to report and the method returns.
                tools_.startPaste(*region);
                levelView_.setFocus();
                return;
            }
        }
        if (!phase) {
            emit status(tr("Nothing pasted: the clipboard holds no phase and no cells."));
            return;
        }
        PhaseChangeReport report(document_, tr("Paste Phase"));
        // Replaces the phase on screen, whichever phase the data was copied from.
        document_.importLevel(document_.currentPhase(), *phase, tr("Paste Phase"));
        reportChangedPhases(report);
    });
}

void PhaseCommands::pasteInPlace() {
    run([this] {
        const std::optional<GridRegion> region = RegionOnClipboard();
        const std::optional<QPoint> origin = RegionOriginOnClipboard();
        // Both parts are needed: cells without a recorded origin can still be pasted with Paste,
        // but there is no place to put them back to.
        if (!region || !origin) {
            emit status(tr("Nothing pasted: the clipboard holds no cells copied from a place."));
            return;
        }
        // A paste floating over the view gives way to this one.
        tools_.cancel();
        // PasteRegion and PastedCells get the same region and origin, so the cells selected
        // afterwards are the ones just pasted.
        document_.editCellsAndSelect(PasteRegion(document_.grid(), *region, *origin),
                                     tr("Paste in Place"), PastedCells(*region, *origin));
    });
}

void PhaseCommands::swapPhaseWith() {
    run([this] {
        SwapPhaseDialog dialog(document_, prompts_, &window_);
        dialog.exec();
    });
}

void PhaseCommands::exportPhases() {
    run([this] {
        ExportPhasesDialog dialog(document_, prompts_, &window_);
        dialog.exec();
        // The text stays empty when there is nothing to tell, and then the status bar keeps its
        // message.
        if (!dialog.writtenText().isEmpty()) {
            emit status(dialog.writtenText());
        }
    });
}

void PhaseCommands::importPhases() {
    run([this] {
        const QString folder =
            prompts_.folderName(&window_, tr("Import Phases"), ImageFolder(document_));
        if (folder.isEmpty()) {
            return;
        }
        // Every file is read and checked before the dialog shows.
        ImportPhasesDialog dialog(document_, ReadLevelPack(folder), folder, prompts_, &window_);
        // The phases it replaces are mostly away from the screen.
        PhaseChangeReport report(document_, tr("Import Phases"));
        // The result of exec is not looked at, so the report is handed over however the dialog was
        // closed.
        dialog.exec();
        reportChangedPhases(report);
    });
}

} // namespace brickyard
