#pragma once

#include <QUndoCommand>

#include "core/document/RomDocument.h"

namespace brickyard {

// Every byte of the image at once (a patch applied). The phase on screen is
// reloaded after either way.
class ReplaceBytesCommand : public QUndoCommand {
public:
    ReplaceBytesCommand(RomDocument& document, ByteArray before, ByteArray after,
                        const QString& what);

    void undo() override;
    void redo() override;

private:
    RomDocument& document_;
    ByteArray before_;
    ByteArray after_;
};

} // namespace brickyard
