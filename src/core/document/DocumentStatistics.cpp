/*
 * Follows the document's signals, recounting everything on open or close and one phase on an edit,
 * and emits its own signals only after the counts are up to date.
 */
#include "core/document/DocumentStatistics.h"

#include "core/document/RomDocument.h"

namespace brickyard {

DocumentStatistics::DocumentStatistics(const RomDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    connect(&document_, &RomDocument::opened, this, &DocumentStatistics::resetAll);
    connect(&document_, &RomDocument::closed, this, &DocumentStatistics::resetAll);
    connect(&document_, &RomDocument::phaseContentChanged, this, &DocumentStatistics::updatePhase);
    // The document may already be open here, with no opened signal still to come.
    resetAll();
}

void DocumentStatistics::resetAll() {
    if (document_.isOpen()) {
        statistics_.reset(document_.layout(), document_.bytes());
    } else {
        statistics_.clear();
    }
    emit reset();
}

void DocumentStatistics::updatePhase(int phase) {
    // A phase outside the counted range is ignored and nothing is emitted.
    if (phase < 0 || phase >= statistics_.phaseCount()) {
        return;
    }
    const LevelBytes bytes = document_.phaseBytes(phase);
    const bool changed = statistics_.update(phase, bytes);
    emit phaseUpdated(phase, changed);
}

} // namespace brickyard
