#pragma once

#include <QObject>
#include <QString>

#include "core/Bytes.h"
#include "core/compare/ImageComparison.h"

namespace brickyard {

class RomDocument;

// A second image held beside the one being edited, read only, and what
// differs between the two, kept up to date as the document changes.
class ComparisonSession : public QObject {
    Q_OBJECT
public:
    explicit ComparisonSession(RomDocument& document, QObject* parent = nullptr);

    // Reads the other image and checks that the open image's description
    // fits it; throws Error, changing nothing, when it cannot be read or
    // does not fit.
    void start(const QString& path);
    void stop();
    bool isActive() const { return active_; }
    // The other image's file name, for texts.
    const QString& otherName() const { return otherName_; }
    // From the image being edited to the other one.
    const ImageDifference& difference() const { return difference_; }

signals:
    // Started, stopped, or the difference changed.
    void changed();

private:
    void recompute();

    RomDocument& document_;
    bool active_ = false;
    ByteArray other_;
    QString otherName_;
    ImageDifference difference_;
};

} // namespace brickyard
