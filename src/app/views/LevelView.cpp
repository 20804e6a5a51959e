#include "app/views/LevelView.h"

#include <algorithm>
#include <tuple>

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/tools/ToolManager.h"
#include "app/views/LevelViewAccessible.h"
#include "core/document/RomDocument.h"
#include "core/graphics/CellGeometry.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {

namespace {

// Frames are drawn twice, dark outside and light inside, so that they
// stay readable on every block and grid colour.
constexpr int kFrameMargin = 3;
// How far into its cell the cursor's frame, the widest, reaches.
constexpr int kCellBand = 7;

void drawDoubleFrame(QPainter& painter, QRect area, Qt::PenStyle lightStyle) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.drawRect(area.adjusted(2, 2, -3, -3));
    painter.setPen(QPen(Qt::white, 1, lightStyle));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
}

// A frame of one colour between dark lines, which stands out on black and on
// brick alike.
void drawColouredFrame(QPainter& painter, QRect area, const QColor& colour) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.drawRect(area.adjusted(3, 3, -4, -4));
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(area).adjusted(2, 2, -2, -2));
}

// A selection: the cells tinted in the highlight colour, so that the blocks
// still show through, inside a solid edge of that colour between dark
// lines, which stands out on black and on brick alike.
void drawSelection(QPainter& painter, QRect area, const QColor& highlight) {
    constexpr int kTintAlpha = 90;
    QColor tint = highlight;
    tint.setAlpha(kTintAlpha);
    painter.fillRect(area, tint);
    drawColouredFrame(painter, area, highlight);
}

// A selection of any shape, as drawSelection draws a rectangle: each cell
// tinted, and the edge along every side of a cell whose neighbour there is
// not selected, so that the edge follows the outline of the set.
void drawCellSelection(QPainter& painter, const CellSelection& selection, QSize cellSize,
                       const QColor& highlight) {
    constexpr int kTintAlpha = 90;
    QColor tint = highlight;
    tint.setAlpha(kTintAlpha);
    // A band along one side of a cell: `depth` pixels thick, `from` pixels in.
    const auto band = [cellSize](QPoint cell, QPoint side, int from, int depth) {
        const QRect area(QPoint(cell.x() * cellSize.width(), cell.y() * cellSize.height()),
                         cellSize);
        if (side.x() < 0) {
            return QRect(area.left() + from, area.top(), depth, area.height());
        }
        if (side.x() > 0) {
            return QRect(area.right() - from - depth + 1, area.top(), depth, area.height());
        }
        if (side.y() < 0) {
            return QRect(area.left(), area.top() + from, area.width(), depth);
        }
        return QRect(area.left(), area.bottom() - from - depth + 1, area.width(), depth);
    };
    const QPoint sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const QList<QPoint> cells = selection.cells();
    for (const QPoint cell : cells) {
        painter.fillRect(
            QRect(QPoint(cell.x() * cellSize.width(), cell.y() * cellSize.height()), cellSize),
            tint);
    }
    // Inner dark line, colour, outer dark line: where two edges meet at a
    // corner the colour runs through and the outer line stays whole.
    for (const auto& [from, depth, colour] :
         {std::tuple{3, 1, QColor(Qt::black)}, std::tuple{1, 2, highlight},
          std::tuple{0, 1, QColor(Qt::black)}}) {
        for (const QPoint cell : cells) {
            for (const QPoint side : sides) {
                if (!selection.contains(cell + side)) {
                    painter.fillRect(band(cell, side, from, depth), colour);
                }
            }
        }
    }
}

// A cell that differs from the compared image: a magenta frame between dark
// edges, unlike the white frames of the tools and the yellow cursor.
void drawDifferenceFrame(QPainter& painter, QRect area) {
    drawColouredFrame(painter, area, QColor(255, 0, 255));
}

// A cell of a type looked for: a cyan frame between dark edges, set inside
// the cell so that a difference frame around it still shows.
void drawMarkFrame(QPainter& painter, QRect area) {
    drawColouredFrame(painter, area.adjusted(1, 1, -1, -1), QColor(0, 230, 255));
}

// The cursor: a thicker yellow frame between dark edges.
void drawCursorFrame(QPainter& painter, QRect cell) {
    const QRect area = cell.adjusted(2, 2, -2, -2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    painter.drawRect(area.adjusted(3, 3, -4, -4));
    painter.setPen(QPen(QColor(255, 220, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
}

QRect cellRect(QPoint cell) {
    return {cell, QSize(1, 1)};
}

} // namespace

LevelView::LevelView(int scale, QWidget* parent)
    : ImageView(QSize(kLevelWidth, kLevelHeight), scale, parent) {
    // Before anything that makes the view's interface, which Qt keeps.
    LevelViewAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Level"));
}

void LevelView::setTools(ToolManager& tools) {
    tools_ = &tools;
    connect(this, &ImageView::mousePressed, &tools, [this](Qt::MouseButton button, QPoint at) {
        tools_->mousePressed(mouseEvent(at, button));
    });
    connect(this, &ImageView::mouseMoved, &tools, [this](Qt::MouseButtons, QPoint at) {
        tools_->mouseMoved(mouseEvent(at, Qt::NoButton));
    });
    connect(this, &ImageView::mouseReleased, &tools, [this](Qt::MouseButton button, QPoint at) {
        tools_->mouseReleased(mouseEvent(at, button));
    });
    connect(this, &ImageView::mouseLeft, &tools, &ToolManager::mouseLeft);
    connect(&tools, &ToolManager::hoverChanged, this, &LevelView::setHoverCell);
    connect(&tools, &ToolManager::previewChanged, this, &LevelView::setPreviewCells);
    connect(&tools, &ToolManager::floatingChanged, this, &LevelView::setFloating);
    connect(&tools, &ToolManager::cursorChanged, this, &LevelView::setCursorCell);
    connect(&tools.document(), &RomDocument::selectionChanged, this,
            [this, &document = tools.document()] { setSelection(document.selectedCells()); });
}

ToolEvent LevelView::mouseEvent(QPoint position, Qt::MouseButton button) const {
    ToolEvent event;
    event.position = position;
    event.cell = CellAt(position);
    event.button = button;
    event.buttons = mouseButtons_;
    event.modifiers = mouseModifiers_;
    return event;
}

void LevelView::cellTextsChanged(const QList<int>& cells) {
    LevelViewAccessible::announceCells(*this, cells);
}

QRect LevelView::viewRect(QRect cells) const {
    const int width = kCellWidth * scale();
    const int height = kCellHeight * scale();
    return {cells.left() * width, cells.top() * height, cells.width() * width,
            cells.height() * height};
}

void LevelView::updateCells(QRect cells) {
    if (!cells.isNull()) {
        update(viewRect(cells).adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
    }
}

void LevelView::setHoverCell(std::optional<QPoint> cell) {
    if (cell == hover_) {
        return;
    }
    if (hover_) {
        updateCells(cellRect(*hover_));
    }
    hover_ = cell;
    if (hover_) {
        updateCells(cellRect(*hover_));
    }
}

void LevelView::setPreviewCells(const QList<QPoint>& cells) {
    if (cells == preview_) {
        return;
    }
    for (const QPoint cell : preview_) {
        updateCells(cellRect(cell));
    }
    preview_ = cells;
    for (const QPoint cell : preview_) {
        updateCells(cellRect(cell));
    }
}

void LevelView::setSelection(QRect cells) {
    setSelection(CellSelection::fromRect(cells));
}

void LevelView::setSelection(const CellSelection& cells) {
    if (cells == selection_) {
        return;
    }
    updateCells(selection_.bounds());
    selection_ = cells;
    updateCells(selection_.bounds());
}

void LevelView::setCursorCell(std::optional<QPoint> cell) {
    if (cell == cursor_) {
        return;
    }
    if (cursor_) {
        updateCells(cellRect(*cursor_));
    }
    cursor_ = cell;
    if (cursor_) {
        updateCells(cellRect(*cursor_));
    }
    LevelViewAccessible::announceCursor(*this);
}

void LevelView::setFloating(const QImage& picture, QRect shown, QRect framed) {
    updateCells(floatingShown_ | floatingFrame_);
    floating_ = shown.isNull() ? QImage() : picture;
    floatingShown_ = shown;
    floatingFrame_ = shown.isNull() ? QRect() : framed;
    updateCells(floatingShown_ | floatingFrame_);
}

void LevelView::setDifferentCells(const QSet<QPoint>& cells) {
    updateChangedCells(different_, cells);
    different_ = cells;
}

void LevelView::setMarkedCells(const QSet<QPoint>& cells) {
    updateChangedCells(marked_, cells);
    marked_ = cells;
}

void LevelView::updateChangedCells(const QSet<QPoint>& before, const QSet<QPoint>& after) {
    // Only the cells that gain or lose their frame are repainted.
    for (const QPoint cell : before) {
        if (!after.contains(cell)) {
            updateCells(cellRect(cell));
        }
    }
    for (const QPoint cell : after) {
        if (!before.contains(cell)) {
            updateCells(cellRect(cell));
        }
    }
}

const QImage& LevelView::cellFrame(CellFrame kind) {
    // Drawn once per kind, zoom and pixel ratio: stroking a dotted or thick
    // pen costs far more than the copy of the few pixels it sets.
    const QSize cell(kCellWidth * scale(), kCellHeight * scale());
    const qreal ratio = devicePixelRatioF();
    QImage& frame = cellFrames_[static_cast<std::size_t>(kind)];
    if (frame.isNull() || frame.deviceIndependentSize().toSize() != cell ||
        frame.devicePixelRatio() != ratio) {
        frame = QImage(cell * ratio, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        switch (kind) {
        case CellFrame::Hover:
            drawDoubleFrame(painter, QRect(QPoint(0, 0), cell), Qt::DotLine);
            break;
        case CellFrame::Cursor:
            drawCursorFrame(painter, QRect(QPoint(0, 0), cell));
            break;
        }
    }
    return frame;
}

void LevelView::drawCellFrame(QPainter& painter, const QRegion& region, QPoint cell,
                              CellFrame kind) {
    const QRect area = viewRect(cellRect(cell));
    if (!region.intersects(area)) {
        return;
    }
    // Only the bands the frames lie in: the cell's inside stays as it is.
    const QImage& frame = cellFrame(kind);
    const int band = std::min({kCellBand, area.width() / 2, area.height() / 2});
    const QRect bands[] = {QRect(0, 0, area.width(), band),
                           QRect(0, area.height() - band, area.width(), band),
                           QRect(0, band, band, area.height() - 2 * band),
                           QRect(area.width() - band, band, band, area.height() - 2 * band)};
    const qreal ratio = frame.devicePixelRatio();
    for (const QRect& part : bands) {
        const QRectF source(part.x() * ratio, part.y() * ratio, part.width() * ratio,
                            part.height() * ratio);
        painter.drawImage(QRectF(part.translated(area.topLeft())), frame, source);
    }
}

void LevelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintPicture(painter, event->region());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRegion(event->region());
    if (!floating_.isNull() && !floatingShown_.isNull()) {
        const QRect source(floatingShown_.left() * kCellWidth, floatingShown_.top() * kCellHeight,
                           floatingShown_.width() * kCellWidth,
                           floatingShown_.height() * kCellHeight);
        // Translucent until placed: the cells it would cover still show.
        constexpr qreal kFloatingOpacity = 0.6;
        painter.setOpacity(kFloatingOpacity);
        painter.drawImage(viewRect(floatingShown_), floating_, source);
        painter.setOpacity(1);
    }
    // Under the tools' frames, which show what the mouse and keys would do.
    for (const QPoint cell : marked_) {
        const QRect area = viewRect(cellRect(cell));
        if (event->region().intersects(area)) {
            drawMarkFrame(painter, area);
        }
    }
    for (const QPoint cell : different_) {
        const QRect area = viewRect(cellRect(cell));
        if (event->region().intersects(area)) {
            drawDifferenceFrame(painter, area);
        }
    }
    for (const QPoint cell : preview_) {
        const QRect area = viewRect(cellRect(cell));
        painter.fillRect(area, QColor(255, 255, 255, 90));
        drawDoubleFrame(painter, area, Qt::SolidLine);
    }
    if (hover_ && !preview_.contains(*hover_)) {
        drawCellFrame(painter, event->region(), *hover_, CellFrame::Hover);
    }
    if (!floatingFrame_.isNull()) {
        drawDoubleFrame(painter, viewRect(floatingFrame_), Qt::DashLine);
    }
    if (selection_.isRectangle() && !selection_.isEmpty()) {
        drawSelection(painter, viewRect(selection_.bounds()), palette().color(QPalette::Highlight));
    } else if (!selection_.isEmpty()) {
        drawCellSelection(painter, selection_, viewRect(QRect(0, 0, 1, 1)).size(),
                          palette().color(QPalette::Highlight));
    }
    if (cursor_ && hasFocus()) {
        drawCellFrame(painter, event->region(), *cursor_, CellFrame::Cursor);
    }
}

void LevelView::keyPressEvent(QKeyEvent* event) {
    ToolEvent key;
    key.key = event->key();
    key.modifiers = event->modifiers();
    if (tools_ != nullptr && tools_->keyPressed(key)) {
        event->accept();
        return;
    }
    ImageView::keyPressEvent(event);
}

// ImageView reports the mouse in picture pixels through its signals; the
// buttons and modifiers of the event go with them to the tools.
void LevelView::mousePressEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    mouseButtons_ = event->buttons();
    ImageView::mousePressEvent(event);
}

void LevelView::mouseMoveEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    mouseButtons_ = event->buttons();
    ImageView::mouseMoveEvent(event);
}

void LevelView::mouseReleaseEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    mouseButtons_ = event->buttons();
    ImageView::mouseReleaseEvent(event);
}

// Only the cursor shows the focus: QWidget's own handler would repaint the
// whole view.
void LevelView::focusInEvent(QFocusEvent* event) {
    event->accept();
    if (cursor_) {
        updateCells(cellRect(*cursor_));
    }
    // Qt announces the view itself once this returns; its cell comes after.
    QMetaObject::invokeMethod(
        this, [this] { LevelViewAccessible::announceCursor(*this); }, Qt::QueuedConnection);
}

void LevelView::focusOutEvent(QFocusEvent* event) {
    event->accept();
    if (cursor_) {
        updateCells(cellRect(*cursor_));
    }
}

} // namespace brickyard
