#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QRect>

#include "core/editing/GridRegion.h"

namespace brickyard {

class AbstractTool;
class LevelView;
class RomDocument;
class SelectionModel;

// Owns the editing tools and the editing state: the chosen block type, the
// tool in use, the selection, the keyboard's cell cursor and a floating
// paste. It takes the level view's mouse and keys, hands the left button to
// the tool in use, picks up a block type with the right button in every
// tool, and keeps the view's overlays in step.
class ToolManager : public QObject {
    Q_OBJECT
public:
    ToolManager(RomDocument& document, LevelView& view, QObject* parent = nullptr);
    ~ToolManager() override;

    RomDocument& document() { return document_; }
    LevelView& view() { return view_; }
    SelectionModel& selection() { return *selection_; }

    const std::vector<std::unique_ptr<AbstractTool>>& tools() const { return tools_; }
    AbstractTool& currentTool() const { return *tools_.at(static_cast<std::size_t>(current_)); }
    int currentToolIndex() const { return current_; }
    void setCurrentTool(int index);

    int selectedBlock() const { return selectedBlock_; }
    void selectBlock(int type);

    // The cell the status bar reports: under the mouse, or the cursor's
    // after a key moved it; nothing outside the grid.
    std::optional<QPoint> reportedCell() const { return reported_; }

    // The cells a tool shows while its button is held (empty: the cell
    // under the mouse, as the tool would change it).
    void showToolCells(const QList<QPoint>& cells);
    // A picture of the phase as a drag would leave it, over the cells
    // `shown`, framed at `framed`; a null `shown` drops it.
    void showFloatingGrid(const LevelGrid& grid, QRect shown, QRect framed);

    // The selection commands. Each change is one undo step.
    void selectAll();
    void deleteSelection();
    // Copies the selection to the clipboard and fills it with type 0.
    void cutSelection();
    // The selection mirrored, or the whole phase when nothing is selected.
    void flip(Qt::Orientation orientation);
    // Puts the selected region on the clipboard; false (nothing copied) when
    // nothing or the whole phase is selected: that is the phase's copy.
    bool copySelection();
    // Escape: drops what the tool is in the middle of, else a floating
    // paste, else the selection.
    void cancel();
    // A region that floats under the mouse until a click or Enter places it.
    void startPaste(const GridRegion& region);
    bool isPasting() const { return floating_.has_value(); }
    // Places a floating paste where it shows, as a click would; nothing
    // when none floats.
    void placePaste();
    // Drops a floating paste unplaced; nothing when none floats.
    void cancelPaste();
    // Selects the cells that the step just pushed put there (`changed`: how
    // many cells it changed); undoing that step drops the selection with
    // them.
    void selectPlaced(QRect cells, int changed);

signals:
    void currentToolChanged(int index);
    void selectedBlockChanged(int type);
    void reportedCellChanged(std::optional<QPoint> cell);

private:
    void pressed(Qt::MouseButton button, QPoint position);
    void moved(Qt::MouseButtons buttons, QPoint position);
    void hoverAndMove(Qt::MouseButtons buttons, QPoint position);
    void released(Qt::MouseButton button, QPoint position);
    void left();
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void pickAt(QPoint position);
    // The cell under the mouse, reported and highlighted.
    void hoverAt(std::optional<QPoint> cell);
    void report(std::optional<QPoint> cell);
    void moveCursor(QPoint step, bool extend);
    void showPaste();
    void documentChanged();
    // Drops the selection, and a drag of it or anything a tool is in the
    // middle of.
    void dropSelection();

    RomDocument& document_;
    LevelView& view_;
    SelectionModel* selection_;
    std::vector<std::unique_ptr<AbstractTool>> tools_;
    int current_ = 0;
    int selectedBlock_ = 0;
    // The button whose press the tool in use took, while it is held.
    Qt::MouseButton held_ = Qt::NoButton;
    std::optional<QPoint> hover_;
    std::optional<QPoint> reported_;
    // While a move is handled, reports wait for its end.
    bool holdReports_ = false;
    bool reportHeld_ = false;
    std::optional<QPoint> cursor_;
    // Where Shift+arrows began extending the selection.
    std::optional<QPoint> extendFrom_;
    std::optional<GridRegion> floating_;
    QPoint floatingAt_;
    // The undo index after the step that placed the selected cells, while
    // the selection is theirs.
    std::optional<int> madeBy_;
};

} // namespace brickyard
