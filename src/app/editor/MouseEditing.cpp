// Choosing, placing and picking up blocks with the mouse. Positions arrive
// in view pixels; a cell is 32 x 64 of them. Division rounds toward zero, so
// a position a little left of or above a view still counts as column or row 0.
#include "app/editor/ImageView.h"
#include "app/editor/TfrmWreckingCrew.h"
#include "core/graphics/BlockSheet.h"

namespace brickyard {
namespace {

constexpr int kCellViewWidth = kCellWidth * ImageView::kScale;
constexpr int kCellViewHeight = kCellHeight * ImageView::kScale;

int columnAt(int x) {
    return x / kCellViewWidth;
}
int rowAt(int y) {
    return y / kCellViewHeight;
}

} // namespace

void TfrmWreckingCrew::imgTilesMouseUp(int x, int y) {
    if (document_.choosePickerBlock(columnAt(x), rowAt(y))) {
        DrawBlockPicker();
    }
}

void TfrmWreckingCrew::imgLevelMouseDown(Qt::MouseButton button, int x, int y) {
    if (button == Qt::RightButton) {
        if (document_.pickBlock(columnAt(x), rowAt(y))) {
            DrawBlockPicker();
        }
        return;
    }
    placeBlockAt(x, y);
}

void TfrmWreckingCrew::imgLevelMouseUp(Qt::MouseButton button, int x, int y) {
    imgLevelMouseDown(button, x, y);
}

void TfrmWreckingCrew::imgLevelMouseMove(Qt::MouseButtons buttons, int x, int y) {
    if (buttons.testFlag(Qt::LeftButton)) {
        placeBlockAt(x, y);
    }
}

void TfrmWreckingCrew::placeBlockAt(int x, int y) {
    if (document_.placeBlock(columnAt(x), rowAt(y))) {
        DrawLevel();
    }
}

} // namespace brickyard
