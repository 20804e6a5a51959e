/*
 * Puts one of two whole images into the document, the old on undo and the new on redo; pushing the
 * step runs the first redo.
 */
#include "core/document/ReplaceBytesCommand.h"

namespace brickyard {

ReplaceBytesCommand::ReplaceBytesCommand(RomDocument& document, ByteArray before, ByteArray after,
                                         const QString& what)
    : document_(document), before_(std::move(before)), after_(std::move(after)) {
    setText(what);
}

void ReplaceBytesCommand::undo() {
    document_.writeAllBytes(before_);
}

void ReplaceBytesCommand::redo() {
    document_.writeAllBytes(after_);
}

} // namespace brickyard
