/*
 * Sets the starting-lives byte through the document as an undoable step; both values are held from
 * construction, so undo and redo each write a fixed value and read nothing back.
 */
#include "core/document/StartingLivesCommand.h"

#include <QCoreApplication>

namespace brickyard {

StartingLivesCommand::StartingLivesCommand(RomDocument& document, std::uint8_t before,
                                           std::uint8_t after)
    : document_(document), before_(before), after_(after) {
    setText(QCoreApplication::translate("RomDocument", "Starting Lives %1 \u2192 %2")
                .arg(before)
                .arg(after));
}

void StartingLivesCommand::undo() {
    document_.writeLives(before_);
}

void StartingLivesCommand::redo() {
    document_.writeLives(after_);
}

} // namespace brickyard
