#pragma once

#include <cstdint>

#include <QUndoCommand>

#include "core/document/RomDocument.h"

namespace brickyard {

// The number of lives the game starts with, one byte of the image.
class StartingLivesCommand : public QUndoCommand {
public:
    StartingLivesCommand(RomDocument& document, std::uint8_t before, std::uint8_t after);

    void undo() override;
    void redo() override;

private:
    RomDocument& document_;
    std::uint8_t before_;
    std::uint8_t after_;
};

} // namespace brickyard
