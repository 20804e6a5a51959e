/*
 * Passes the view's mouse and key events to the right tool and sends on what the tools show as
 * signals. held_ marks the button whose drag the current tool owns and hover_ the cell under the
 * mouse; between them they decide when a hover preview may appear. Changes in the document come
 * back through documentChanged(), phaseGone() and closed(), which refresh or end what is under
 * way.
 */
#include "app/tools/ToolManager.h"

#include <utility>

#include "app/tools/BrushTool.h"
#include "app/tools/DocumentToolContext.h"
#include "app/tools/FillTool.h"
#include "app/tools/KeyboardCursor.h"
#include "app/tools/PasteTool.h"
#include "app/tools/SelectTool.h"
#include "app/tools/ShapeTool.h"
#include "app/tools/ToolEvent.h"
#include "core/document/RomDocument.h"
#include "core/editing/GridShapes.h"

namespace brickyard {

// Members are initialised in the order the header declares them, so context_ must stay ahead of
// cursor_ and paste_, which are built from it.
ToolManager::ToolManager(RomDocument& document, QObject* parent)
    : QObject(parent), document_(document), context_(new DocumentToolContext(document, this)),
      cursor_(new KeyboardCursor(*context_, this)), paste_(std::make_unique<PasteTool>(*context_)) {
    // The order here gives the indexes setCurrentTool() takes: 0 is the brush, in use at the
    // start, and 5 is Select.
    tools_.push_back(std::make_unique<BrushTool>(*context_));
    tools_.push_back(std::make_unique<LineTool>(*context_));
    tools_.push_back(std::make_unique<RectangleTool>(*context_, false));
    tools_.push_back(std::make_unique<RectangleTool>(*context_, true));
    tools_.push_back(std::make_unique<FillTool>(*context_));
    tools_.push_back(std::make_unique<SelectTool>(*context_));

    connect(context_, &DocumentToolContext::previewChanged, this, &ToolManager::previewChanged);
    connect(context_, &DocumentToolContext::floatingChanged, this, &ToolManager::floatingChanged);
    connect(context_, &DocumentToolContext::status, this, &ToolManager::status);
    connect(cursor_, &KeyboardCursor::cellChanged, this, &ToolManager::cursorChanged);
    connect(cursor_, &KeyboardCursor::moved, this, &ToolManager::cursorMoved);
    connect(&document_, &RomDocument::cellsChanged, this, &ToolManager::documentChanged);
    // A drag of the selection, or a shape drawn from cells that are gone,
    // ends with them. A floating paste is the clipboard's, not the phase's:
    // it keeps floating until placed or dropped, over whatever the view now
    // shows.
    connect(&document_, &RomDocument::phaseChanged, this, &ToolManager::phaseGone);
    connect(&document_, &RomDocument::phaseReplaced, this, &ToolManager::phaseGone);
    connect(&document_, &RomDocument::closed, this, &ToolManager::closed);
}

// Defined here because the header only declares the tool classes, and unique_ptr needs them
// complete to delete them.
ToolManager::~ToolManager() = default;

void ToolManager::setCurrentTool(int index) {
    if (index < 0 || index >= static_cast<int>(tools_.size()) || index == current_) {
        return;
    }
    currentTool().cancel();
    // The button may still be down; with held_ cleared its release is ignored instead of reaching
    // a tool that never saw the press.
    held_ = Qt::NoButton;
    current_ = index;
    // Same cell, new tool: the preview has to be worked out again, after held_ and current_ are
    // set.
    hoverAt(hover_);
    emit currentToolChanged(index);
}

int ToolManager::selectedBlock() const {
    return context_->blockType();
}

void ToolManager::selectBlock(int type) {
    // Types off the range and the one already in use are ignored, so the signal always means a
    // change.
    if (type >= 0 && type < kBlockTypes && type != selectedBlock()) {
        context_->setBlockType(static_cast<std::uint8_t>(type));
        emit selectedBlockChanged(type);
    }
}

void ToolManager::startPaste(const GridRegion& region) {
    currentTool().cancel();
    emit previewChanged({});
    // The mouse's cell comes first, then the keyboard cursor's, then the top left corner. Keys in
    // keyPressed() prefer the cursor instead.
    paste_->start(region, hover_.value_or(cursor_->cell().value_or(QPoint(0, 0))));
}

bool ToolManager::isPasting() const {
    return paste_->isFloating();
}

void ToolManager::placePaste() {
    paste_->place();
}

void ToolManager::cancelPaste() {
    // The hover preview was held back while the paste floated, so it returns here.
    if (paste_->cancel()) {
        showHoverPreview();
    }
}

void ToolManager::cancel() {
    // The button may still be held: its release then finds nothing to do.
    if (currentTool().cancel()) {
        showHoverPreview();
    } else if (isPasting()) {
        cancelPaste();
    } else {
        document_.clearSelection();
    }
}

AbstractTool& ToolManager::activeTool() const {
    return isPasting() ? *paste_ : currentTool();
}

void ToolManager::mousePressed(const ToolEvent& event) {
    if (!document_.isOpen()) {
        return;
    }
    // Done for every button, so the arrow keys go on from the cell last pressed.
    if (IsOnGrid(event.cell)) {
        cursor_->placeAt(event.cell);
    }
    if (event.button == Qt::RightButton) {
        pickAt(event.cell);
        return;
    }
    // A second button pressed during a drag is left out, and its release fails the held_ test in
    // mouseReleased().
    if (held_ != Qt::NoButton) {
        return;
    }
    // held_ stays empty for a click that places a paste, so its release goes to no tool.
    if (isPasting()) {
        paste_->mousePressed(event);
        return;
    }
    held_ = event.button;
    emit previewChanged({});
    currentTool().mousePressed(event);
}

void ToolManager::mouseMoved(const ToolEvent& event) {
    // The cell is reported once, as the move leaves it: a drag step reports
    // the cell under the mouse and then again the block it painted there.
    holdReports_ = true;
    hoverAndMove(event);
    holdReports_ = false;
    if (std::exchange(reportHeld_, false)) {
        emit reportedCellChanged(reported_);
    }
}

void ToolManager::hoverAndMove(const ToolEvent& event) {
    // The sign of the position is checked as well as the cell, since integer division rounds
    // toward zero: -3 / 16 is 0, which would pass for the first column.
    const bool inside = event.position.x() >= 0 && event.position.y() >= 0;
    hoverAt(inside && IsOnGrid(event.cell) ? std::optional<QPoint>(event.cell) : std::nullopt);
    if (!document_.isOpen()) {
        return;
    }
    // Without a drag only a floating paste follows the mouse. With one, the tool hears of the move
    // only while the button that began it is among those held.
    if (held_ == Qt::NoButton) {
        if (isPasting()) {
            paste_->mouseMoved(event);
        }
    } else if (event.buttons.testFlag(held_)) {
        currentTool().mouseMoved(event);
    }
}

void ToolManager::mouseReleased(const ToolEvent& event) {
    if (!document_.isOpen()) {
        return;
    }
    if (event.button == Qt::RightButton) {
        pickAt(event.cell);
        return;
    }
    if (event.button != held_) {
        return;
    }
    // Cleared before the tool finishes, as showHoverPreview() stays silent while a button is held.
    held_ = Qt::NoButton;
    currentTool().mouseReleased(event);
    showHoverPreview();
}

void ToolManager::mouseLeft() {
    hoverAt(std::nullopt);
}

bool ToolManager::keyPressed(const ToolEvent& event) {
    if (!document_.isOpen()) {
        return false;
    }
    // Shift and the keypad still count as plain. Ctrl+Shift leaves Ctrl after the mask, so that
    // key is reported as unused.
    const bool plain =
        (event.modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    if (!plain) {
        return false;
    }
    if (event.key == Qt::Key_Escape) {
        cancel();
        return true;
    }
    ToolEvent atCursor = event;
    atCursor.cell = cursor_->cell().value_or(hover_.value_or(QPoint(0, 0)));
    // The tool is asked first; the cursor gets only the keys it turns down.
    return activeTool().keyPressed(atCursor) || cursor_->keyPressed(atCursor);
}

// Runs on both press and release of the right button, so a right drag from (1, 1) to (4, 1) ends
// with the type at (4, 1).
void ToolManager::pickAt(QPoint cell) {
    if (IsOnGrid(cell) && document_.isOpen()) {
        selectBlock(document_.cellType(cell));
    }
}

// With no document open any cell counts as none, so a mouse still over the view highlights
// nothing.
void ToolManager::hoverAt(std::optional<QPoint> cell) {
    if (!document_.isOpen()) {
        cell.reset();
    }
    hover_ = cell;
    emit hoverChanged(cell);
    showHoverPreview();
    report(cell);
}

void ToolManager::report(std::optional<QPoint> cell) {
    reported_ = cell;
    // Only the latest cell is kept while reports are held; mouseMoved() then emits it once.
    if (holdReports_) {
        reportHeld_ = true;
        return;
    }
    emit reportedCellChanged(cell);
}

void ToolManager::showHoverPreview() {
    // During a drag or a paste the preview belongs to that tool, and the hover cells would replace
    // it.
    if (held_ == Qt::NoButton && !isPasting()) {
        emit previewChanged(hover_ ? currentTool().cellsAt(*hover_) : QList<QPoint>{});
    }
}

void ToolManager::cursorMoved(QPoint cell) {
    if (isPasting()) {
        paste_->moveTo(cell);
    }
    report(cell);
}

void ToolManager::documentChanged() {
    // What the cell holds, and what a tool would change, may be new.
    showHoverPreview();
    paste_->documentChanged();
    report(reported_);
}

// held_ is left set until the button goes up, so a preview cut off in mid-drag returns with
// mouseReleased().
void ToolManager::phaseGone() {
    if (currentTool().cancel()) {
        showHoverPreview();
    }
}

void ToolManager::closed() {
    currentTool().cancel();
    cancelPaste();
    cursor_->clear();
    // Also clears the reported cell, which may have come from the keyboard cursor and not the
    // mouse.
    hoverAt(std::nullopt);
}

} // namespace brickyard
