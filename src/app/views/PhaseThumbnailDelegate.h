#pragma once

#include <QStyledItemDelegate>

namespace brickyard {

// Draws an entry of the Phases panel: its picture scaled into the entry's
// place (the view's grid size), the phase number below it with " *" when the
// phase differs from the file, a frame around the current phase instead
// of a tinted background, a corner mark on a phase that differs from an
// image compared with, a warning sign on one that breaks a rule, and a dashed frame where a dragged
// phase would go.
class PhaseThumbnailDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The item data role that holds whether the phase differs from the file.
    static constexpr int kChangedRole = Qt::UserRole + 1;
    // The item data role that holds the phase's picture, a QImage.
    static constexpr int kPictureRole = Qt::UserRole + 2;
    // The item data role that holds whether the phase differs from the
    // image compared with.
    static constexpr int kDiffersRole = Qt::UserRole + 3;
    // The item data role that holds what a phase dropped there would do.
    static constexpr int kDropRole = Qt::UserRole + 4;
    static constexpr int kDropMove = 1;
    static constexpr int kDropCopy = 2;
    // The item data role that holds whether the phase breaks a rule.
    static constexpr int kBrokenRole = Qt::UserRole + 5;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace brickyard
