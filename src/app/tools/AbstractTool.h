#pragma once

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>

namespace brickyard {

class ToolManager;

// One way of editing the level view with the mouse, as Tiled's tools are:
// it takes the left (or middle) button's press, moves and release on the
// level view, shows what it would change, and pushes one undo step per
// change. Positions are level picture pixels, as the view reports them;
// right clicks, the keyboard and a floating paste are the manager's.
class AbstractTool {
public:
    // id: untranslated, names its action ("actTool" + id) and icon; name:
    // as the status bar and Edit → Undo say it; menuText: its entry in the
    // Tools menu, with a mnemonic no other entry there uses; shortcut: the
    // key that chooses it.
    AbstractTool(ToolManager& manager, const char* id, QString name, QString menuText,
                 const QKeySequence& shortcut);
    virtual ~AbstractTool();
    AbstractTool(const AbstractTool&) = delete;
    AbstractTool& operator=(const AbstractTool&) = delete;

    const char* id() const { return id_; }
    const QString& name() const { return name_; }
    const QString& menuText() const { return menuText_; }
    const QKeySequence& shortcut() const { return shortcut_; }

    virtual void mousePressed(QPoint position) = 0;
    // held: whether the button of the press is still down.
    virtual void mouseMoved(QPoint position, bool held);
    virtual void mouseReleased(QPoint position);
    // Escape: drops what the tool is in the middle of; whether there was
    // anything.
    virtual bool cancel();
    // The cells a click on the cell would change, shown before the click.
    virtual QList<QPoint> cellsAt(QPoint cell) const;

protected:
    ToolManager& manager_;

private:
    const char* id_;
    QString name_;
    QString menuText_;
    QKeySequence shortcut_;
};

} // namespace brickyard
