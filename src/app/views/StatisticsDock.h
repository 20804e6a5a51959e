#pragma once

#include <QDockWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTableWidget;

namespace brickyard {

class DocumentStatistics;
class MarkedTypes;
class RomDocument;

// How many cells of each block type the phase on screen and the whole image
// hold, each type with the picker's picture and name. Choosing a type lists
// the phases that use it, those with most cells of it first; a click on one
// goes there and outlines the cells of the type until another type or phase
// is chosen. Follows every edit: only the phase edited is counted again.
class StatisticsDock : public QDockWidget {
    Q_OBJECT
public:
    StatisticsDock(const DocumentStatistics& statistics, RomDocument& document, MarkedTypes& marks,
                   QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void showPhaseCounts();
    void showTotals();
    void updatePhase(int phase);
    void chooseType();
    void listPhasesUsing();
    void goToPhase(QListWidgetItem* item);
    // The type of the selected row, or -1.
    int chosenType() const;

    const DocumentStatistics& statistics_;
    RomDocument& document_;
    MarkedTypes& marks_;
    QTableWidget* table_;
    QLabel* usingLabel_;
    QListWidget* phases_;
    // The counts and the list of phases missed an edit while the panel was
    // hidden.
    bool stale_ = false;
};

} // namespace brickyard
