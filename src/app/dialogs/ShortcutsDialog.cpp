#include "app/dialogs/ShortcutsDialog.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/common/WidgetMakers.h"

namespace brickyard {

ShortcutsDialog::ShortcutsDialog(const QList<QAction*>& actions, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Keyboard Shortcuts")) {
    setObjectName(QStringLiteral("frmShortcuts"));
    auto* tblShortcuts = new QTableWidget(0, 2, this);
    tblShortcuts->setObjectName(QStringLiteral("tblShortcuts"));
    tblShortcuts->setHorizontalHeaderLabels({tr("Command"), tr("Keys")});
    tblShortcuts->verticalHeader()->hide();
    tblShortcuts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblShortcuts->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblShortcuts->setWordWrap(false);
    for (const QAction* action : actions) {
        if (action->shortcuts().isEmpty()) {
            continue;
        }
        QStringList keys;
        for (const QKeySequence& shortcut : action->shortcuts()) {
            keys.append(shortcut.toString(QKeySequence::NativeText));
        }
        // The menu text without its mnemonic marks and trailing dots.
        const QString command =
            action->iconText().isEmpty() ? action->toolTip() : action->iconText();
        const int row = tblShortcuts->rowCount();
        tblShortcuts->insertRow(row);
        tblShortcuts->setItem(row, 0, new QTableWidgetItem(command));
        tblShortcuts->setItem(row, 1, new QTableWidgetItem(keys.join(QStringLiteral(", "))));
    }
    tblShortcuts->resizeColumnsToContents();
    tblShortcuts->horizontalHeader()->setStretchLastSection(true);
    // Every row shows without scrolling sideways; long lists scroll down.
    constexpr int kMaxVisibleRows = 24;
    const int rows = std::min(tblShortcuts->rowCount(), kMaxVisibleRows);
    int height =
        tblShortcuts->horizontalHeader()->sizeHint().height() + 2 * tblShortcuts->frameWidth();
    for (int row = 0; row < rows; ++row) {
        height += tblShortcuts->rowHeight(row);
    }
    const int width = tblShortcuts->horizontalHeader()->length() + 2 * tblShortcuts->frameWidth() +
                      tblShortcuts->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    tblShortcuts->setFixedSize(width, height);

    auto* cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), tr("OK"), true);
    closeAfter(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tblShortcuts);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    cmdOK->setFocus();
    fixSize();
}

} // namespace brickyard
