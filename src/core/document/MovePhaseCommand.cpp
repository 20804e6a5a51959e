/*
 * Works out the new bytes of every slot from one end of the move to the other for PhasesCommand to
 * write.
 */
#include "core/document/MovePhaseCommand.h"

#include <algorithm>

#include <QCoreApplication>

namespace brickyard {

MovePhaseCommand::MovePhaseCommand(RomDocument& document, int from, int to)
    : PhasesCommand(document, Moved(document, from, to), to) {
    setText(QCoreApplication::translate("RomDocument", "Move Phase %1 to %2")
                .arg(from + 1)
                .arg(to + 1));
}

// Moving 2 to 5 puts the bytes of 3, 4 and 5 into 2, 3 and 4, then those of 2 into 5. With equal
// ends the loop is skipped and the phase keeps its bytes.
LevelPack MovePhaseCommand::Moved(const RomDocument& document, int from, int to) {
    const LevelPack before = BytesOf(document, std::min(from, to), std::max(from, to));
    LevelPack after;
    const int step = from < to ? 1 : -1;
    for (int phase = from; phase != to; phase += step) {
        after.emplace(phase, before.at(phase + step));
    }
    after.emplace(to, before.at(from));
    return after;
}

} // namespace brickyard
