#include "app/tools/ToolManager.h"

#include <utility>

#include <QCoreApplication>
#include <QUndoStack>

#include "app/tools/BrushTool.h"
#include "app/tools/FillTool.h"
#include "app/tools/RegionClipboard.h"
#include "app/tools/SelectTool.h"
#include "app/tools/SelectionModel.h"
#include "app/tools/ShapeTool.h"
#include "app/views/LevelView.h"
#include "core/document/RomDocument.h"
#include "core/editing/GridShapes.h"
#include "core/graphics/CellGeometry.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {

namespace {

const QRect kWholeGrid(0, 0, kGridColumns, kGridRows);

QString toolText(const char* text) {
    return QCoreApplication::translate("Tools", text);
}

} // namespace

ToolManager::ToolManager(RomDocument& document, LevelView& view, QObject* parent)
    : QObject(parent), document_(document), view_(view), selection_(new SelectionModel(this)) {
    tools_.push_back(std::make_unique<BrushTool>(*this));
    tools_.push_back(std::make_unique<LineTool>(*this));
    tools_.push_back(std::make_unique<RectangleTool>(*this, false));
    tools_.push_back(std::make_unique<RectangleTool>(*this, true));
    tools_.push_back(std::make_unique<FillTool>(*this));
    tools_.push_back(std::make_unique<SelectTool>(*this));

    connect(&view_, &ImageView::mousePressed, this, &ToolManager::pressed);
    connect(&view_, &ImageView::mouseMoved, this, &ToolManager::moved);
    connect(&view_, &ImageView::mouseReleased, this, &ToolManager::released);
    connect(&view_, &ImageView::mouseLeft, this, &ToolManager::left);
    view_.setKeyHandler(
        [this](int key, Qt::KeyboardModifiers modifiers) { return keyPressed(key, modifiers); });
    connect(selection_, &SelectionModel::changed, &view_, &LevelView::setSelection);
    connect(&document_, &RomDocument::cellsChanged, this, &ToolManager::documentChanged);
    // A selection marks cells of the phase as they were: once the phase on
    // screen is another, or was rewritten as a whole, it means nothing. A
    // floating paste is the clipboard's, not the phase's: it keeps floating
    // until placed or dropped, over whatever the view now shows.
    connect(&document_, &RomDocument::phaseChanged, this, &ToolManager::dropSelection);
    connect(&document_, &RomDocument::phaseReplaced, this, &ToolManager::dropSelection);
    connect(document_.undoStack(), &QUndoStack::indexChanged, this, [this](int index) {
        if (madeBy_ && index < *madeBy_) {
            dropSelection();
        }
    });
    connect(selection_, &SelectionModel::changed, this, [this] { madeBy_.reset(); });
    connect(&document_, &RomDocument::closed, this, [this] {
        currentTool().cancel();
        cancelPaste();
        selection_->clear();
        cursor_.reset();
        view_.setCursorCell(std::nullopt);
        hoverAt(std::nullopt);
    });
}

ToolManager::~ToolManager() = default;

void ToolManager::setCurrentTool(int index) {
    if (index < 0 || index >= static_cast<int>(tools_.size()) || index == current_) {
        return;
    }
    currentTool().cancel();
    held_ = Qt::NoButton;
    current_ = index;
    hoverAt(hover_);
    emit currentToolChanged(index);
}

void ToolManager::selectBlock(int type) {
    if (type >= 0 && type < kBlockTypes && type != selectedBlock_) {
        selectedBlock_ = type;
        emit selectedBlockChanged(type);
    }
}

void ToolManager::showToolCells(const QList<QPoint>& cells) {
    if (cells.isEmpty()) {
        view_.setPreviewCells(hover_ && held_ == Qt::NoButton ? currentTool().cellsAt(*hover_)
                                                              : QList<QPoint>{});
    } else {
        view_.setPreviewCells(cells);
    }
}

void ToolManager::showFloatingGrid(const LevelGrid& grid, QRect shown, QRect framed) {
    if (shown.isNull()) {
        view_.setFloating({}, {}, {});
        return;
    }
    view_.setFloating(DrawLevel(grid, document_.blockSheet(), false, 0), shown, framed);
}

void ToolManager::pressed(Qt::MouseButton button, QPoint position) {
    if (!document_.isOpen()) {
        return;
    }
    if (const std::optional<QPoint> cell = GridCellAt(position)) {
        cursor_ = *cell;
        view_.setCursorCell(cursor_);
        extendFrom_.reset();
    }
    if (button == Qt::RightButton) {
        pickAt(position);
        return;
    }
    if (held_ != Qt::NoButton) {
        return;
    }
    if (floating_) {
        floatingAt_ = CellAt(position);
        placePaste();
        return;
    }
    held_ = button;
    view_.setPreviewCells({});
    currentTool().mousePressed(position);
}

void ToolManager::moved(Qt::MouseButtons buttons, QPoint position) {
    // The cell is reported once, as the move leaves it: a drag step reports
    // the cell under the mouse and then again the block it painted there.
    holdReports_ = true;
    hoverAndMove(buttons, position);
    holdReports_ = false;
    if (std::exchange(reportHeld_, false)) {
        emit reportedCellChanged(reported_);
    }
}

void ToolManager::hoverAndMove(Qt::MouseButtons buttons, QPoint position) {
    const bool inside = position.x() >= 0 && position.y() >= 0;
    hoverAt(inside ? GridCellAt(position) : std::nullopt);
    if (!document_.isOpen()) {
        return;
    }
    if (floating_ && held_ == Qt::NoButton) {
        floatingAt_ = CellAt(position);
        showPaste();
        return;
    }
    currentTool().mouseMoved(position, held_ != Qt::NoButton && buttons.testFlag(held_));
}

void ToolManager::released(Qt::MouseButton button, QPoint position) {
    if (!document_.isOpen()) {
        return;
    }
    if (button == Qt::RightButton) {
        pickAt(position);
        return;
    }
    if (button != held_) {
        return;
    }
    held_ = Qt::NoButton;
    currentTool().mouseReleased(position);
    showToolCells({});
}

void ToolManager::left() {
    hoverAt(std::nullopt);
}

void ToolManager::pickAt(QPoint position) {
    if (const std::optional<QPoint> cell = GridCellAt(position); cell && document_.isOpen()) {
        selectBlock(document_.cellType(*cell));
    }
}

void ToolManager::hoverAt(std::optional<QPoint> cell) {
    if (!document_.isOpen()) {
        cell.reset();
    }
    hover_ = cell;
    view_.setHoverCell(cell);
    if (held_ == Qt::NoButton && !floating_) {
        showToolCells({});
    }
    report(cell);
}

void ToolManager::report(std::optional<QPoint> cell) {
    reported_ = cell;
    if (holdReports_) {
        reportHeld_ = true;
        return;
    }
    emit reportedCellChanged(cell);
}

void ToolManager::documentChanged() {
    // What the cell holds, and what a tool would change, may be new.
    if (held_ == Qt::NoButton && !floating_) {
        showToolCells({});
    }
    if (floating_) {
        showPaste();
    }
    report(reported_);
}

bool ToolManager::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (!document_.isOpen()) {
        return false;
    }
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool plain = (modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    if (!plain) {
        return false;
    }
    switch (key) {
    case Qt::Key_Left:
        moveCursor({-1, 0}, shift);
        return true;
    case Qt::Key_Right:
        moveCursor({1, 0}, shift);
        return true;
    case Qt::Key_Up:
        moveCursor({0, -1}, shift);
        return true;
    case Qt::Key_Down:
        moveCursor({0, 1}, shift);
        return true;
    case Qt::Key_Space:
        if (cursor_ && !shift) {
            document_.beginStroke();
            document_.paintCells({*cursor_}, static_cast<std::uint8_t>(selectedBlock_));
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (floating_) {
            if (cursor_) {
                floatingAt_ = *cursor_;
            }
            placePaste();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        cancel();
        return true;
    default:
        return false;
    }
}

void ToolManager::cancel() {
    // The button may still be held: its release then finds nothing to do.
    if (currentTool().cancel()) {
        showToolCells({});
    } else if (floating_) {
        cancelPaste();
    } else {
        selection_->clear();
    }
}

void ToolManager::moveCursor(QPoint step, bool extend) {
    const QPoint from = cursor_.value_or(hover_.value_or(QPoint(0, 0)));
    const QPoint to = cursor_ ? ClampedToGrid(from + step) : from;
    if (extend) {
        if (!extendFrom_) {
            extendFrom_ = from;
        }
        selection_->select(SpannedCells(*extendFrom_, to));
    } else {
        extendFrom_.reset();
    }
    cursor_ = to;
    view_.setCursorCell(cursor_);
    if (floating_) {
        floatingAt_ = to;
        showPaste();
    }
    report(cursor_);
}

void ToolManager::selectAll() {
    if (document_.isOpen()) {
        selection_->select(kWholeGrid);
    }
}

void ToolManager::deleteSelection() {
    if (!selection_->isEmpty()) {
        document_.editCells(FillCells(document_.grid(), selection_->cells(), 0),
                            toolText("Delete"));
    }
}

void ToolManager::cutSelection() {
    if (!selection_->isEmpty()) {
        PutRegionOnClipboard(CopyRegion(document_.grid(), selection_->cells()));
        document_.editCells(FillCells(document_.grid(), selection_->cells(), 0), toolText("Cut"));
    }
}

void ToolManager::flip(Qt::Orientation orientation) {
    const QRect cells = selection_->isEmpty() ? kWholeGrid : selection_->cells();
    document_.editCells(FlipRegion(document_.grid(), cells, orientation),
                        orientation == Qt::Horizontal ? toolText("Flip Horizontally")
                                                      : toolText("Flip Vertically"));
}

bool ToolManager::copySelection() {
    if (selection_->isEmpty() || selection_->cells() == kWholeGrid) {
        return false;
    }
    PutRegionOnClipboard(CopyRegion(document_.grid(), selection_->cells()));
    return true;
}

void ToolManager::startPaste(const GridRegion& region) {
    currentTool().cancel();
    floating_ = region;
    floatingAt_ = hover_.value_or(cursor_.value_or(QPoint(0, 0)));
    view_.setPreviewCells({});
    showPaste();
}

void ToolManager::showPaste() {
    if (!floating_) {
        return;
    }
    const QRect cells = PastedCells(*floating_, floatingAt_);
    showFloatingGrid(PasteRegion(document_.grid(), *floating_, floatingAt_), cells, cells);
}

void ToolManager::placePaste() {
    if (!floating_) {
        return;
    }
    const GridRegion region = *std::exchange(floating_, std::nullopt);
    showFloatingGrid({}, {}, {});
    const QRect cells = PastedCells(region, floatingAt_);
    const int changed =
        document_.editCells(PasteRegion(document_.grid(), region, floatingAt_), toolText("Paste"));
    selectPlaced(cells, changed);
}

void ToolManager::selectPlaced(QRect cells, int changed) {
    selection_->select(cells);
    if (changed > 0 && !selection_->isEmpty()) {
        madeBy_ = document_.undoStack()->index();
    }
}

void ToolManager::dropSelection() {
    // A drag of the selection, or a shape drawn from cells that are gone,
    // ends with them; the button's release then finds nothing to do.
    if (currentTool().cancel()) {
        showToolCells({});
    }
    selection_->clear();
}

void ToolManager::cancelPaste() {
    if (floating_) {
        floating_.reset();
        showFloatingGrid({}, {}, {});
        showToolCells({});
    }
}

} // namespace brickyard
