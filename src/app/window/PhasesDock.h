#pragma once

#include <QDockWidget>
#include <QSet>

class QListWidget;
class QListWidgetItem;

namespace brickyard {

class RomDocument;

// A thumbnail of every phase of the open image, at 1x in the colours of the
// views, labelled "Phase N": the phase on screen selected, phases that
// differ from the image as last opened or saved marked. A click jumps there.
// Only the phase that changed is redrawn.
class PhasesDock : public QDockWidget {
    Q_OBJECT
public:
    PhasesDock(RomDocument& document, QWidget* parent);

    // The text of a phase's entry: "Phase N", with " *" when it differs from
    // the file as last opened or saved.
    QString entryText(int phase) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    // Redraws the entry now, or when the panel shows if it is hidden.
    void redrawPhase(int phase);
    void drawPhase(int phase);
    void markChangedPhases();
    void showCurrentPhase();
    void jumpToEntry(QListWidgetItem* item);

    RomDocument& document_;
    QListWidget* list_;
    // Phases that changed while the panel was hidden.
    QSet<int> stale_;
};

} // namespace brickyard
