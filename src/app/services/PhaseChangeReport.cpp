/*
 * Words what a command changed as one sentence. PhaseChangeReport copies the image bytes and notes
 * the undo index when it is made; text later compares that copy with the current bytes and passes
 * the summary to ChangesText, which leaves the case of phases alone, or of no change, to
 * ChangedPhasesText.
 */
#include "app/services/PhaseChangeReport.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QStringList>
#include <QUndoStack>

#include "core/compare/PhaseList.h"
#include "core/document/RomDocument.h"

namespace brickyard {

QString ChangedPhasesText(const QString& what, const QList<int>& phases) {
    if (phases.isEmpty()) {
        return PhaseChangeReport::tr("%1 changed no phase.").arg(what);
    }
    // The count only selects the singular or plural form of the translation; the numbers shown
    // come from PhaseRangesText.
    return PhaseChangeReport::tr("%1 changed phases %2.", nullptr, static_cast<int>(phases.size()))
        .arg(what, PhaseRangesText(phases));
}

QString ChangesText(const QString& what, const ChangeSummary& changes) {
    // Past this point the lives or other bytes have changed, so parts gets at least one entry,
    // which first() and last() below rely on.
    if (!changes.lives && changes.otherBytes == 0) {
        return ChangedPhasesText(what, changes.phases);
    }
    QStringList parts;
    if (!changes.phases.isEmpty()) {
        parts.append(
            PhaseChangeReport::tr("phases %1", nullptr, static_cast<int>(changes.phases.size()))
                .arg(PhaseRangesText(changes.phases)));
    }
    if (changes.lives) {
        parts.append(PhaseChangeReport::tr("starting lives %1 \u2192 %2")
                         .arg(changes.lives->from)
                         .arg(changes.lives->to));
    }
    if (changes.otherBytes > 0) {
        // tr takes the count as an int, so a larger 64-bit count is capped at the int maximum
        // before the cast.
        parts.append(
            PhaseChangeReport::tr("%n other bytes", nullptr,
                                  static_cast<int>(std::min<std::int64_t>(
                                      changes.otherBytes, std::numeric_limits<int>::max()))));
    }
    // Commas join all parts but the last, which follows "and": A, B, C give "A, B and C", and A, B
    // give "A and B".
    const QString list =
        parts.size() == 1
            ? parts.first()
            : PhaseChangeReport::tr("%1 and %2")
                  .arg(parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")), parts.last());
    return PhaseChangeReport::tr("%1 changed %2.").arg(what, list);
}

PhaseChangeReport::PhaseChangeReport(RomDocument& document, QString what)
    : document_(document), what_(std::move(what)), before_(document.bytes()),
      undoIndex_(document.undoStack()->index()) {}

QString PhaseChangeReport::text() {
    const QUndoStack& stack = *document_.undoStack();
    if (!document_.isOpen() || stack.index() == undoIndex_) {
        return {};
    }
    return ChangesText(what_, SummarizeChanges(document_.layout(), before_, document_.bytes()));
}

} // namespace brickyard
