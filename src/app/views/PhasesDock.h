#pragma once

#include <QDockWidget>
#include <QSet>

class QListWidget;
class QListWidgetItem;
class QMouseEvent;
class QTimer;

namespace brickyard {

class RomDocument;

// A small numbered picture of every phase of the open image, in the colours
// of the views, in a grid whose entries share out the panel's width: the
// phase on screen framed, phases that differ from the image as last opened
// or saved marked, phases that break a rule of the description marked with
// a warning sign, and while comparing with another image the phases that
// differ from it. A click, or selecting an entry with the keyboard, goes
// there; dragging an entry onto another moves the phase there (the phases
// between shift by one), with Ctrl held copies it over that one; near the
// top or bottom edge the drag scrolls the panel. Only the
// phase that changed is redrawn. Each picture is kept at
// half size, so a hundred phases cost little memory.
class PhasesDock : public QDockWidget {
    Q_OBJECT
public:
    PhasesDock(RomDocument& document, QWidget* parent);

    // The text of a phase's entry: "Phase N", with " *" when it differs from
    // the file as last opened or saved.
    QString entryText(int phase) const;
    // Marks the phases that differ from the image named otherName; an empty
    // name drops the marks.
    void showDifferences(const QSet<int>& phases, const QString& otherName);
    // Marks the phases that break a rule of the description.
    void showBrokenPhases(const QSet<int>& phases);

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
    // Dragging an entry onto another; each returns whether it took the event.
    bool pressEntry(const QMouseEvent& event);
    bool dragEntry(const QMouseEvent& event);
    bool dropEntry(const QMouseEvent& event);
    // reveal: scrolls the entry wholly into view.
    void showDropTarget(int phase, bool copy, bool reveal = true);
    void endDrag();
    // -1 up, 1 down or 0: where a drag at the viewport position scrolls.
    int dragScrollDirection(QPoint position) const;
    void scrollWhileDragging();

    RomDocument& document_;
    QListWidget* list_;
    // Phases that changed while the panel was hidden.
    QSet<int> stale_;
    QSet<int> differing_;
    QSet<int> broken_;
    QString otherName_;
    // The entry pressed, where, and whether it is being dragged.
    int dragFrom_ = -1;
    QPoint pressPosition_;
    bool dragging_ = false;
    bool dragCancelled_ = false;
    int dropTarget_ = -1;
    // Where the mouse is in the viewport during a drag, and whether Ctrl was
    // held: what the entry under it becomes as the panel scrolls.
    QPoint dragPosition_;
    bool dragCopies_ = false;
    // Scrolls while a drag is held near an edge, a little faster each time.
    QTimer* dragScroll_;
    int dragScrollStep_ = 0;
};

} // namespace brickyard
