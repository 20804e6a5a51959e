#pragma once

#include <optional>

#include <QObject>
#include <QPoint>

namespace brickyard {

class ToolContext;
struct ToolEvent;

// The keyboard's cell cursor on the level view. The arrows move it, with
// Shift they extend the selection from the cell where Shift+arrows began;
// Space paints the chosen block type under it as a step of its own. A click
// on a cell puts it there. It is not placed until a click or an arrow.
class KeyboardCursor : public QObject {
    Q_OBJECT
public:
    explicit KeyboardCursor(ToolContext& context, QObject* parent = nullptr);

    std::optional<QPoint> cell() const { return cell_; }
    // A click on a cell of the grid; a later Shift+arrow extends from here.
    void placeAt(QPoint cell);
    // Not placed any more (the image closed).
    void clear();
    // A key with at most Shift (and the keypad) held: event.cell is where a
    // first arrow places the cursor while it is not placed. Whether the key
    // was used.
    bool keyPressed(const ToolEvent& event);

signals:
    void cellChanged(std::optional<QPoint> cell);
    // An arrow moved the cursor (or tried to, at the edge of the grid).
    void moved(QPoint cell);

private:
    void move(QPoint step, bool extend, QPoint start);
    void setCell(std::optional<QPoint> cell);

    ToolContext& context_;
    std::optional<QPoint> cell_;
    // Where Shift+arrows began extending the selection.
    std::optional<QPoint> extendFrom_;
};

} // namespace brickyard
