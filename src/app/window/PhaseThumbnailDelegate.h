#pragma once

#include <QStyledItemDelegate>

namespace brickyard {

// Draws an entry of the Phases panel: its picture scaled into the entry's
// place (the view's grid size), the phase number below it with " *" when the
// phase differs from the file, and a frame around the current phase instead
// of a tinted background.
class PhaseThumbnailDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The item data role that holds whether the phase differs from the file.
    static constexpr int kChangedRole = Qt::UserRole + 1;
    // The item data role that holds the phase's picture, a QImage.
    static constexpr int kPictureRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace brickyard
