#pragma once

#include "app/commands/CommandGroup.h"

class QLabel;

namespace brickyard {

class ComparisonSession;
class LevelView;
class PhasesDock;

// Comparing the image being edited with a second one, read only: the status
// text says what differs, the Phases panel and the level view mark it, F8 and
// Shift+F8 go from one differing phase to the next.
class ComparisonCommands : public CommandGroup {
    Q_OBJECT
public:
    ComparisonCommands(RomDocument& document, Prompts& prompts, PhasesDock& phases,
                       LevelView& levelView, QWidget& window);

    struct Actions {
        QAction* compareWith = nullptr;
        QAction* next = nullptr;
        QAction* previous = nullptr;
        QAction* stop = nullptr;
    };
    const Actions& actions() const { return actions_; }
    // The comparison's part of the status bar; hidden while none runs.
    QLabel* statusLabel() const { return statusCompare_; }

private:
    void compareWith();
    void goToDifference(bool forward);
    // The actions, marks and status text as the comparison stands.
    void showComparison();

    PhasesDock& phases_;
    LevelView& levelView_;
    ComparisonSession* comparison_ = nullptr;
    QLabel* statusCompare_ = nullptr;
    Actions actions_;
};

} // namespace brickyard
