/*
 * Runs a comparison between the open image and a second one and shows the outcome. The commands
 * only start, stop or step through the comparison; the session's changed signal and the document's
 * phaseChanged signal both lead to showComparison. That method rebuilds action states, marks and
 * status text from the session's current difference, so no result is kept here that could go
 * stale.
 */
#include "app/commands/ComparisonCommands.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <QAction>
#include <QLabel>
#include <QSet>

#include "app/common/Prompts.h"
#include "app/common/SuggestedPaths.h"
#include "app/services/ComparisonSession.h"
#include "app/views/LevelView.h"
#include "app/views/PhasesDock.h"
#include "core/document/RomDocument.h"

namespace brickyard {

namespace {

// The (column, row) cells of a phase that differ; none for a null change.
QSet<QPoint> ChangedCells(const PhaseChange* change) {
    QSet<QPoint> cells;
    // Cells are numbered row by row: cell 0 is column 0, row 0, and cell kGridColumns is column 0,
    // row 1. The null test sits in the loop condition, so a null change yields an empty set.
    for (int cell = 0; change != nullptr && cell < kGridCells; ++cell) {
        if (change->changed(cell)) {
            cells.insert(QPoint(cell % kGridColumns, cell / kGridColumns));
        }
    }
    return cells;
}

} // namespace

ComparisonCommands::ComparisonCommands(RomDocument& document, Prompts& prompts, PhasesDock& phases,
                                       LevelView& levelView, QWidget& window)
    : CommandGroup(document, prompts, window), phases_(phases), levelView_(levelView),
      comparison_(new ComparisonSession(document, this)), statusCompare_(new QLabel(&window)) {
    actions_.compareWith = makeAction("actCompareWith", tr("Co&mpare With..."), Needs::Image,
                                      [this] { compareWith(); });
    // Next, Previous and Stop depend on a running comparison, not just on an open image.
    // Needs::Nothing keeps them out of imageActions, and showComparison sets their enabled state.
    actions_.next = makeAction("actNextDifference", tr("&Next Difference"), Needs::Nothing,
                               [this] { goToDifference(true); });
    actions_.next->setShortcut(QKeySequence(Qt::Key_F8));
    actions_.previous = makeAction("actPreviousDifference", tr("&Previous Difference"),
                                   Needs::Nothing, [this] { goToDifference(false); });
    actions_.previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    actions_.stop = makeAction("actStopComparing", tr("&Stop Comparing"), Needs::Nothing,
                               [this] { comparison_->stop(); });
    statusCompare_->setObjectName(QStringLiteral("lblStatusCompare"));
    connect(comparison_, &ComparisonSession::changed, this, &ComparisonCommands::showComparison);
    // The level view's marks and the count of cells belong to the current phase, so they have to
    // be worked out again here too.
    connect(&document_, &RomDocument::phaseChanged, this, &ComparisonCommands::showComparison);
    // Sets the starting state before any signal arrives: with no comparison running, the three
    // actions are disabled and the label is hidden.
    showComparison();
}

void ComparisonCommands::compareWith() {
    run([this] {
        const QString path =
            prompts_.openFileName(&window_, tr("Compare With"), ImageFolder(document_),
                                  tr("NES ROMs (*.nes)"), Prompts::OpenMode::ExistingFile);
        // An empty path means no file was chosen; a comparison already running then carries on.
        if (!path.isEmpty()) {
            comparison_->start(path);
        }
    });
}

void ComparisonCommands::goToDifference(bool forward) {
    const std::optional<int> phase =
        comparison_->difference().nextPhase(document_.currentPhase(), forward);
    if (phase) {
        document_.jumpTo(*phase);
    } else {
        emit status(tr("No phase differs from %1.").arg(comparison_->otherName()));
    }
}

void ComparisonCommands::showComparison() {
    const bool active = comparison_->isActive();
    for (QAction* action : {actions_.next, actions_.previous, actions_.stop}) {
        action->setEnabled(active);
    }
    const ImageDifference& difference = comparison_->difference();
    QSet<int> differing;
    for (const PhaseChange& change : difference.phases) {
        differing.insert(change.phase);
    }
    // The panel and the level view are updated before the early return below, so they are
    // refreshed when a comparison stops as well.
    phases_.showDifferences(differing, active ? comparison_->otherName() : QString());
    levelView_.setDifferentCells(ChangedCells(difference.phase(document_.currentPhase())));
    if (!active) {
        statusCompare_->clear();
        statusCompare_->hide();
        return;
    }
    const auto phases = static_cast<int>(difference.phases.size());
    // Short enough for the status bar beside the cell position; the whole
    // account is the tooltip.
    QStringList parts;
    // Zero has its own wording; other counts go through %n, which lets a translation choose its
    // plural form.
    parts.append(phases == 0 ? tr("no phase differs") : tr("%n phases differ", nullptr, phases));
    // Null when the current phase does not differ; the part about cells is then left out.
    if (const PhaseChange* change = difference.phase(document_.currentPhase())) {
        const auto cells = static_cast<int>(change->cells().size());
        parts.append(tr("%n cells here", nullptr, cells));
    }
    // Patches and images stay far below the largest int.
    const auto elsewhere = static_cast<int>(
        std::min<std::int64_t>(difference.elsewhereBytes(), std::numeric_limits<int>::max()));
    // The cap above keeps the cast in range: with a 32-bit int, 3,000,000,000 bytes would show as
    // 2,147,483,647.
    if (elsewhere > 0) {
        parts.append(tr("also %Ln bytes elsewhere", nullptr, elsewhere));
    }
    // Copied before the lives are added, so those appear in the tooltip only. With 2 phases and 5
    // cells differing, the label has two parts and the tooltip a third, in which "to" is the other
    // image's value and "from" this one's.
    QStringList details = parts;
    if (difference.lives) {
        details.append(tr("starting lives %1 there, %2 here")
                           .arg(difference.lives->to)
                           .arg(difference.lives->from));
    }
    // Languages part a list in their own way (Japanese with "、").
    const QString separator = tr(", ", "between the parts of the comparison's status text");
    statusCompare_->setText(parts.join(separator));
    // Both values go into one arg call, so a "%2" inside the file name is not taken for a
    // placeholder.
    statusCompare_->setToolTip(
        tr("Comparing with %1: %2").arg(comparison_->otherName(), details.join(separator)));
    statusCompare_->show();
}

} // namespace brickyard
