#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

#include "core/editing/GridRegion.h"

namespace brickyard {

class AbstractTool;
class DocumentToolContext;
class KeyboardCursor;
class PasteTool;
class RomDocument;
struct ToolEvent;

// Registers the editing tools, keeps which is in use and which block type
// they put down, and routes the level view's mouse and keys: the left (or
// middle) button to the tool in use, or to the paste tool while a paste
// floats; the right button picks up a block type in every tool; keys to the
// paste tool and the keyboard cursor. What the tools show comes out as the
// signals the level view draws.
class ToolManager : public QObject {
    Q_OBJECT
public:
    explicit ToolManager(RomDocument& document, QObject* parent = nullptr);
    ~ToolManager() override;

    RomDocument& document() { return document_; }

    const std::vector<std::unique_ptr<AbstractTool>>& tools() const { return tools_; }
    AbstractTool& currentTool() const { return *tools_.at(static_cast<std::size_t>(current_)); }
    int currentToolIndex() const { return current_; }
    void setCurrentTool(int index);

    int selectedBlock() const;
    void selectBlock(int type);

    // The cell the status bar reports: under the mouse, or the cursor's
    // after a key moved it; nothing outside the grid.
    std::optional<QPoint> reportedCell() const { return reported_; }

    // The paste tool: a region floats under the mouse until a click or Enter
    // places it (placePaste does it where it shows) or cancelPaste drops it.
    void startPaste(const GridRegion& region);
    bool isPasting() const;
    void placePaste();
    void cancelPaste();
    // Escape: drops what the tool is in the middle of, else a floating
    // paste, else the selection.
    void cancel();

    // The level view's input. Keys: whether one was used.
    void mousePressed(const ToolEvent& event);
    void mouseMoved(const ToolEvent& event);
    void mouseReleased(const ToolEvent& event);
    void mouseLeft();
    bool keyPressed(const ToolEvent& event);

signals:
    void currentToolChanged(int index);
    void selectedBlockChanged(int type);
    void reportedCellChanged(std::optional<QPoint> cell);
    // What the level view shows over the phase.
    void hoverChanged(std::optional<QPoint> cell);
    void previewChanged(const QList<QPoint>& cells);
    void floatingChanged(const QImage& picture, QRect shown, QRect framed);
    void cursorChanged(std::optional<QPoint> cell);
    // A tool says why it did nothing.
    void status(const QString& message);

private:
    // The tool that takes the mouse: the paste tool while a paste floats.
    AbstractTool& activeTool() const;
    void hoverAndMove(const ToolEvent& event);
    void pickAt(QPoint cell);
    // The cell under the mouse, reported and highlighted.
    void hoverAt(std::optional<QPoint> cell);
    void report(std::optional<QPoint> cell);
    // Shows what a click under the mouse would change, while no button is
    // held and no paste floats.
    void showHoverPreview();
    void cursorMoved(QPoint cell);
    void documentChanged();
    void phaseGone();
    void closed();

    RomDocument& document_;
    DocumentToolContext* context_;
    KeyboardCursor* cursor_;
    std::vector<std::unique_ptr<AbstractTool>> tools_;
    std::unique_ptr<PasteTool> paste_;
    int current_ = 0;
    // The button whose press the tool in use took, while it is held.
    Qt::MouseButton held_ = Qt::NoButton;
    std::optional<QPoint> hover_;
    std::optional<QPoint> reported_;
    // While a move is handled, reports wait for its end.
    bool holdReports_ = false;
    bool reportHeld_ = false;
};

} // namespace brickyard
