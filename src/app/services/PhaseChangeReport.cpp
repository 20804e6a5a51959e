#include "app/services/PhaseChangeReport.h"

#include <utility>

#include <QStringList>
#include <QUndoStack>

#include "core/document/RomDocument.h"
#include "core/rom/ChangedPhases.h"

namespace brickyard {

QString ChangedPhasesText(const QString& what, const QList<int>& phases) {
    if (phases.isEmpty()) {
        return PhaseChangeReport::tr("%1 changed no phase.").arg(what);
    }
    // Runs of neighbouring phases read as ranges.
    QStringList parts;
    for (qsizetype i = 0; i < phases.size();) {
        qsizetype end = i;
        while (end + 1 < phases.size() && phases[end + 1] == phases[end] + 1) {
            ++end;
        }
        const int first = phases[i] + 1;
        const int last = phases[end] + 1;
        parts.append(first == last ? QString::number(first)
                                   : QStringLiteral("%1-%2").arg(first).arg(last));
        i = end + 1;
    }
    const QString list =
        parts.size() == 1
            ? parts.first()
            : PhaseChangeReport::tr("%1 and %2")
                  .arg(parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")), parts.last());
    return PhaseChangeReport::tr("%1 changed phases %2.", nullptr, static_cast<int>(phases.size()))
        .arg(what, list);
}

PhaseChangeReport::PhaseChangeReport(RomDocument& document, QString what)
    : document_(document), what_(std::move(what)), before_(document.bytes()),
      undoIndex_(document.undoStack()->index()) {}

QString PhaseChangeReport::text() {
    const QUndoStack& stack = *document_.undoStack();
    if (!document_.isOpen() || stack.index() == undoIndex_ ||
        before_.size() != document_.bytes().size()) {
        return {};
    }
    return ChangedPhasesText(what_, ChangedPhases(document_.layout(), before_, document_.bytes()));
}

} // namespace brickyard
