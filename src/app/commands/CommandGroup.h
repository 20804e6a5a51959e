#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace brickyard {

class PhaseChangeReport;
class Prompts;
class RomDocument;

// Makes the action one of the window's, its shortcut working wherever the
// focus is in the window.
void AddWindowAction(QWidget& window, QAction* action);

// A group of the main window's commands and what they do: their actions
// (with their object names, and shortcuts that work wherever the focus is in
// the window) and the handlers behind them. The window places the actions in
// its menus and toolbar; each group keeps to its own topic.
class CommandGroup : public QObject {
    Q_OBJECT
public:
    CommandGroup(RomDocument& document, Prompts& prompts, QWidget& window);

    // The actions that make sense only while an image is open.
    const QList<QAction*>& imageActions() const { return imageActions_; }

signals:
    // A passing message for the status bar.
    void status(const QString& text);

protected:
    enum class Needs { Nothing, Image };
    // An action of the window, named `name`, that runs `handler`.
    QAction* makeAction(const char* name, const QString& text, Needs needs,
                        std::function<void()> handler);
    // An action made elsewhere (undo, redo, the tools') taken on as one of
    // the window's.
    void addAction(QAction* action, Needs needs);
    // Runs a command through the error guard; whether it ran to its end.
    bool run(const std::function<void()>& command);
    // Says in the status bar which phases the watched command changed, if it
    // changed anything.
    void reportChangedPhases(PhaseChangeReport& report);

    RomDocument& document_;
    Prompts& prompts_;
    QWidget& window_;

private:
    QList<QAction*> imageActions_;
};

} // namespace brickyard
