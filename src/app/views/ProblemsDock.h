#pragma once

#include <QDockWidget>
#include <QSet>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace brickyard {

class DocumentStatistics;
class MarkedTypes;
class RomDocument;

// Every rule of the description that a phase breaks, in words ("Phase 12:
// 8 enemies (at most 6)"), after the rules the description got wrong. A
// click goes to the phase and outlines the cells the rule counts. Follows
// every edit at once: only a phase whose breaches changed is listed anew.
class ProblemsDock : public QDockWidget {
    Q_OBJECT
public:
    ProblemsDock(const DocumentStatistics& statistics, RomDocument& document, MarkedTypes& marks,
                 QWidget* parent);

signals:
    // The phases that break a rule now.
    void brokenPhasesChanged(const QSet<int>& phases);

private:
    void rebuild();
    void updatePhase(int phase, bool breachesChanged);
    // Puts the phase's entries in the list, in phase order.
    void listPhase(int phase);
    void removePhase(int phase);
    void showSummary();
    void goToProblem(QListWidgetItem* item);

    const DocumentStatistics& statistics_;
    RomDocument& document_;
    MarkedTypes& marks_;
    QLabel* summary_;
    QListWidget* list_;
    QSet<int> broken_;
};

} // namespace brickyard
