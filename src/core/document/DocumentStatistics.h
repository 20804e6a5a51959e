#pragma once

#include <QObject>

#include "core/rom/ImageStatistics.h"

namespace brickyard {

class RomDocument;

// The block counts and rule breaches of the image a document holds, kept
// up to date as it changes: an edit recounts only the phase it changed.
// Views of the counts and the problems listen to this object rather than
// to the document, so that they read the counts after they were updated.
class DocumentStatistics : public QObject {
    Q_OBJECT
public:
    explicit DocumentStatistics(const RomDocument& document, QObject* parent = nullptr);

    const ImageStatistics& statistics() const { return statistics_; }

signals:
    // Every phase was counted anew (an image opened or closed).
    void reset();
    // The phase was counted anew; breachesChanged says whether the rules it
    // breaks are others now.
    void phaseUpdated(int phase, bool breachesChanged);

private:
    void resetAll();
    void updatePhase(int phase);

    const RomDocument& document_;
    ImageStatistics statistics_;
};

} // namespace brickyard
