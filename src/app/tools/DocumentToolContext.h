#pragma once

#include <QImage>
#include <QObject>

#include "app/tools/ToolContext.h"

namespace brickyard {

class RomDocument;

// The tools' context in the editor: the open document, the block type chosen
// in the picker, and what the tools show, sent on to the level view.
class DocumentToolContext : public QObject, public ToolContext {
    Q_OBJECT
public:
    explicit DocumentToolContext(RomDocument& document, QObject* parent = nullptr);

    void setBlockType(std::uint8_t type) { blockType_ = type; }

    const LevelGrid& grid() const override;
    QRect selection() const override;
    CellSelection selectedCells() const override;
    std::uint8_t blockType() const override { return blockType_; }
    void beginStroke() override;
    int paintCells(const QList<QPoint>& cells, std::uint8_t type) override;
    int editCells(const LevelGrid& after, const QString& what) override;
    int editCellsAndSelect(const LevelGrid& after, const QString& what, QRect selected) override;
    void select(QRect cells) override;
    void showPreview(const QList<QPoint>& cells) override;
    void showFloating(const LevelGrid& grid, QRect shown, QRect framed) override;
    void tell(const QString& message) override;

signals:
    void previewChanged(const QList<QPoint>& cells);
    // A level picture (scale 1) of which the cells `shown` go over the view,
    // framed at `framed`; a null `shown` shows nothing.
    void floatingChanged(const QImage& picture, QRect shown, QRect framed);
    void status(const QString& message);

private:
    RomDocument& document_;
    std::uint8_t blockType_ = 0;
};

} // namespace brickyard
