#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "core/Bytes.h"
#include "core/compare/ChangeSummary.h"

namespace brickyard {

class RomDocument;

// "Import Level changed phase 5.", "Apply Patch changed phases 1–3, 7, 9.",
// "Apply Patch changed no phase.": what a step did to the phases, in words.
// `phases` are 0-based and in order.
QString ChangedPhasesText(const QString& what, const QList<int>& phases);

// The same for every part a step may change: "Apply Patch changed phase 2,
// starting lives 5 → 9 and 3 other bytes."
QString ChangesText(const QString& what, const ChangeSummary& changes);

// Watches one command that may change more than the phase on screen: made
// before it runs, it says afterwards what the command's undo step changed.
class PhaseChangeReport {
    Q_DECLARE_TR_FUNCTIONS(PhaseChangeReport)
public:
    // `what` names the command in the text.
    PhaseChangeReport(RomDocument& document, QString what);

    // The text for the status bar, or nothing when the command added no
    // undo step (it was cancelled, failed or changed nothing).
    QString text();

private:
    RomDocument& document_;
    QString what_;
    ByteArray before_;
    int undoIndex_;
};

} // namespace brickyard
