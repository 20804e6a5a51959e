#pragma once

#include <QObject>

#include "core/rom/PhaseRules.h"

namespace brickyard {

class LevelView;
class RomDocument;

// The cells of some block types outlined in the level view on one phase,
// for the Statistics and Problems panels: they follow the edits of that
// phase, and go when another phase shows, the image closes, or the panels
// mark something else.
class MarkedTypes : public QObject {
    Q_OBJECT
public:
    MarkedTypes(const RomDocument& document, LevelView& view, QObject* parent);

    // Outlines the cells of the types on the phase on screen.
    void mark(BlockTypeSet types);
    void clear();

private:
    void show();
    void followPhase(int phase);

    const RomDocument& document_;
    LevelView& view_;
    int phase_ = -1;
    BlockTypeSet types_ = 0;
};

} // namespace brickyard
