#include "app/commands/CommandGroup.h"

#include <utility>

#include <QAction>
#include <QWidget>

#include "app/common/CommandGuard.h"
#include "app/window/PhaseChangeReport.h"

namespace brickyard {

CommandGroup::CommandGroup(RomDocument& document, Prompts& prompts, QWidget& window)
    : QObject(&window), document_(document), prompts_(prompts), window_(window) {}

QAction* CommandGroup::makeAction(const char* name, const QString& text, Needs needs,
                                  std::function<void()> handler) {
    auto* action = new QAction(text, &window_);
    action->setObjectName(QString::fromLatin1(name));
    // Shortcuts work whatever part of the window has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(action);
    connect(action, &QAction::triggered, this, std::move(handler));
    if (needs == Needs::Image) {
        imageActions_.append(action);
    }
    return action;
}

bool CommandGroup::run(const std::function<void()>& command) {
    return RunCommand(prompts_, &window_, command);
}

void CommandGroup::reportChangedPhases(PhaseChangeReport& report) {
    if (const QString text = report.text(); !text.isEmpty()) {
        emit status(text);
    }
}

} // namespace brickyard
