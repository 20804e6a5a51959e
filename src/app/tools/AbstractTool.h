#pragma once

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>

namespace brickyard {

class ToolContext;
struct ToolEvent;

// One way of editing the level view with the mouse, as Tiled's tools are:
// it takes the press, the moves and the release of the left (or middle)
// button as ToolEvents, shows what it would change, and pushes one undo step
// per change, all through its ToolContext. It never sees the view. The tool
// manager hands it the events; right clicks are the manager's.
class AbstractTool {
public:
    // id: untranslated, names its action ("actTool" + id) and icon; name:
    // as the status bar and Edit → Undo say it; menuText: its entry in the
    // Tools menu, with a mnemonic no other entry there uses; shortcut: the
    // key that chooses it.
    AbstractTool(ToolContext& context, const char* id, QString name, QString menuText,
                 const QKeySequence& shortcut);
    virtual ~AbstractTool();
    AbstractTool(const AbstractTool&) = delete;
    AbstractTool& operator=(const AbstractTool&) = delete;

    const char* id() const { return id_; }
    const QString& name() const { return name_; }
    const QString& menuText() const { return menuText_; }
    const QKeySequence& shortcut() const { return shortcut_; }

    virtual void mousePressed(const ToolEvent& event) = 0;
    // While the button of the press is held (the paste tool, which has no
    // press: while it floats).
    virtual void mouseMoved(const ToolEvent& event);
    virtual void mouseReleased(const ToolEvent& event);
    // A key on the level view; whether the tool used it.
    virtual bool keyPressed(const ToolEvent& event);
    // Escape: drops what the tool is in the middle of; whether there was
    // anything.
    virtual bool cancel();
    // The cells a click on the cell would change, shown before the click.
    virtual QList<QPoint> cellsAt(QPoint cell) const;
    // The phase on screen changed under the tool: what it shows may be new.
    virtual void documentChanged();

protected:
    ToolContext& context_;

private:
    const char* id_;
    QString name_;
    QString menuText_;
    QKeySequence shortcut_;
};

} // namespace brickyard
