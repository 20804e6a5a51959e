/*
 * Keeps a second image and its difference from the open one. start loads and checks the other
 * image, and recompute compares again when a phase or the lives change. stop ends the comparison
 * when the document is opened, closed or given another description, because the layout check made
 * in start no longer covers it.
 */
#include "app/services/ComparisonSession.h"

#include <QFileInfo>

#include "core/Error.h"
#include "core/Text.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/rom/LayoutCheck.h"

namespace brickyard {

ComparisonSession::ComparisonSession(RomDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    connect(&document_, &RomDocument::phaseContentChanged, this, &ComparisonSession::recompute);
    connect(&document_, &RomDocument::livesChanged, this, &ComparisonSession::recompute);
    connect(&document_, &RomDocument::closed, this, &ComparisonSession::stop);
    connect(&document_, &RomDocument::opened, this, &ComparisonSession::stop);
    connect(&document_, &RomDocument::descriptionChanged, this, &ComparisonSession::stop);
}

void ComparisonSession::start(const QString& path) {
    // Everything that can fail works on locals, and the members are set only after the comparison
    // is done. A failed start therefore leaves an earlier comparison running as it was.
    ByteArray other = ReadWholeFile(path, kMaxImageBytes);
    const QStringList problems = CheckLayout(document_.layout(), other);
    if (!problems.isEmpty()) {
        throw Error(tr("Brickyard cannot compare with %1: the description of the open image does "
                       "not fit it.\n\n%2")
                        .arg(DisplayPath(path), problems.join(u'\n')));
    }
    ImageDifference difference = CompareImages(document_.layout(), document_.bytes(), other);
    other_ = std::move(other);
    otherName_ = QFileInfo(path).fileName();
    difference_ = std::move(difference);
    active_ = true;
    emit changed();
}

void ComparisonSession::stop() {
    if (!active_) {
        return;
    }
    active_ = false;
    other_.clear();
    difference_ = {};
    emit changed();
}

void ComparisonSession::recompute() {
    // The document's signals stay connected while no comparison runs, so they have to be ignored
    // here.
    if (!active_ || !document_.isOpen()) {
        return;
    }
    difference_ = CompareImages(document_.layout(), document_.bytes(), other_);
    emit changed();
}

} // namespace brickyard
