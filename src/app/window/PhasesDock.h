#pragma once

#include <QDockWidget>
#include <QSet>

class QListWidget;
class QListWidgetItem;

namespace brickyard {

class RomDocument;

// A small numbered picture of every phase of the open image, in the colours
// of the views, in a grid whose entries share out the panel's width: the
// phase on screen framed, phases that differ from the image as last opened
// or saved marked. A click, or selecting an entry with the keyboard, goes
// there. Only the phase that changed is redrawn. Each picture is kept at
// half size, so a hundred phases cost little memory.
class PhasesDock : public QDockWidget {
    Q_OBJECT
public:
    PhasesDock(RomDocument& document, QWidget* parent);

    // The text of a phase's entry: "Phase N", with " *" when it differs from
    // the file as last opened or saved.
    QString entryText(int phase) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    // Redraws the entry now, or when the panel shows if it is hidden.
    void redrawPhase(int phase);
    void drawPhase(int phase);
    void markChangedPhases();
    void showEntryText(QListWidgetItem* item, int phase);
    // Shares the list's width out among as many columns as fit.
    void fitEntriesToWidth();
    void showCurrentPhase();
    void jumpToEntry(QListWidgetItem* item);

    RomDocument& document_;
    QListWidget* list_;
    // Phases that changed while the panel was hidden.
    QSet<int> stale_;
};

} // namespace brickyard
