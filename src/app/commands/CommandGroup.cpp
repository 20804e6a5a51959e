/*
 * Creates a window's actions and runs the commands behind them. makeAction wires an action's
 * trigger to its handler and hands it to addAction, which puts it on the window and lists it if it
 * needs an image.
 */
#include "app/commands/CommandGroup.h"

#include <utility>

#include <QAction>
#include <QWidget>

#include "app/common/CommandGuard.h"
#include "app/services/PhaseChangeReport.h"

namespace brickyard {

CommandGroup::CommandGroup(RomDocument& document, Prompts& prompts, QWidget& window)
    : QObject(&window), document_(document), prompts_(prompts), window_(window) {}

void AddWindowAction(QWidget& window, QAction* action) {
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
}

QAction* CommandGroup::makeAction(const char* name, const QString& text, Needs needs,
                                  std::function<void()> handler) {
    auto* action = new QAction(text, &window_);
    action->setObjectName(QString::fromLatin1(name));
    // The group is the connection's context object, so a handler that captured it is no longer
    // called once the group is destroyed.
    connect(action, &QAction::triggered, this, std::move(handler));
    addAction(action, needs);
    return action;
}

void CommandGroup::addAction(QAction* action, Needs needs) {
    AddWindowAction(window_, action);
    if (needs == Needs::Image) {
        imageActions_.append(action);
    }
}

bool CommandGroup::run(const std::function<void()>& command) {
    return RunCommand(prompts_, &window_, command);
}

void CommandGroup::reportChangedPhases(PhaseChangeReport& report) {
    // An empty text emits nothing, so no blank message goes to the status bar.
    if (const QString text = report.text(); !text.isEmpty()) {
        emit status(text);
    }
}

} // namespace brickyard
