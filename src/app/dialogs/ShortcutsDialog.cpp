/*
 * Shows keys in two read-only tables, all of it set up in the constructor, since the dialog keeps
 * no state. The first table is filled from the actions passed in, the second from a fixed list in
 * the code, which has to be updated by hand when the handling of those keys changes. Both are made
 * by MakeTable(), filled by AddRow() and then sized by FitTable(), which measures the rows and so
 * must come last.
 */
#include "app/dialogs/ShortcutsDialog.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/common/WidgetMakers.h"

namespace brickyard {
namespace {

// The table's height for its rows (at most maxRows, the rest scrolled to),
// its width for every column whole.
void FitTable(QTableWidget& table, int maxRows) {
    // Column widths come from the cell texts and have to be settled before the width is summed
    // below.
    table.resizeColumnsToContents();
    table.horizontalHeader()->setStretchLastSection(true);
    // A table shorter than maxRows shrinks to its rows; in a longer one only the first maxRows
    // count towards the height.
    const int rows = std::min(table.rowCount(), maxRows);
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < rows; ++row) {
        height += table.rowHeight(row);
    }
    // Room for the vertical scroll bar is included even when none shows, so a scrolling table does
    // not lose width to it and need a horizontal bar.
    const int width = table.horizontalHeader()->length() + 2 * table.frameWidth() +
                      table.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    table.setFixedSize(width, height);
}

QTableWidget* MakeTable(QWidget& owner, const QString& name, const QStringList& headers) {
    auto* table = new QTableWidget(0, 2, &owner);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // One line of text a row, so that both tables fit a small screen.
    constexpr int kRowPadding = 6;
    // The hidden vertical header still governs row heights, so rows added later get this height.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + kRowPadding);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    return table;
}

// Appends at the end: the old row count is the new row's index. The table takes ownership of the
// items.
void AddRow(QTableWidget& table, const QString& first, const QString& second) {
    const int row = table.rowCount();
    table.insertRow(row);
    table.setItem(row, 0, new QTableWidgetItem(first));
    table.setItem(row, 1, new QTableWidgetItem(second));
}

} // namespace

ShortcutsDialog::ShortcutsDialog(const QList<QAction*>& actions, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Keyboard Shortcuts")) {
    setObjectName(QStringLiteral("frmShortcuts"));
    auto* tblShortcuts =
        MakeTable(*this, QStringLiteral("tblShortcuts"), {tr("Command"), tr("Keys")});
    for (const QAction* action : actions) {
        // Commands without a key are left out, so the table can have fewer rows than there are
        // actions.
        if (action->shortcuts().isEmpty()) {
            continue;
        }
        // Several keys of one command share a row, for example "Ctrl+Y, Ctrl+Shift+Z", in the
        // platform's own notation.
        QStringList keys;
        for (const QKeySequence& shortcut : action->shortcuts()) {
            keys.append(shortcut.toString(QKeySequence::NativeText));
        }
        // The menu text without its mnemonic marks and trailing dots.
        const QString command =
            action->iconText().isEmpty() ? action->toolTip() : action->iconText();
        AddRow(*tblShortcuts, command, keys.join(QStringLiteral(", ")));
    }
    // Every row shows without scrolling sideways; long lists scroll down.
    constexpr int kMaxVisibleRows = 16;
    FitTable(*tblShortcuts, kMaxVisibleRows);

    // The keys the window and the level view take themselves, which belong
    // to no command.
    auto* tblOtherKeys =
        MakeTable(*this, QStringLiteral("tblOtherKeys"), {tr("Key or mouse"), tr("What it does")});
    const std::pair<QString, QString> otherKeys[] = {
        {tr("Page Up"), tr("Next phase (after the last, the first)")},
        {tr("Page Down"), tr("Previous phase (before the first, the last)")},
        {tr("0–9, A–F"), tr("Choose that block type (with no Ctrl, Alt or Shift)")},
        {tr("Arrow keys"), tr("Move the cell cursor in the level view")},
        {tr("Shift+Arrow keys"), tr("Select from the cell cursor")},
        {tr("Space"), tr("Put the chosen block type under the cell cursor")},
        {tr("Enter"), tr("Place a floating paste where it shows")},
        {tr("Ctrl+Mouse Wheel"), tr("Zoom around the mouse")},
        {tr("Shift+Click with Fill"), tr("Replace every cell of that type in the phase")},
        {tr("Right click"), tr("Pick up the cell's block type, whatever the tool")},
    };
    // The array's order is the order on screen.
    for (const auto& [key, meaning] : otherKeys) {
        AddRow(*tblOtherKeys, key, meaning);
    }
    // The limit is the array's own size, so this table shows whole and a pair added above needs no
    // other change.
    FitTable(*tblOtherKeys, static_cast<int>(std::size(otherKeys)));

    auto* cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), tr("OK"), true);
    closeAfter(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tblShortcuts);
    layout->addWidget(tblOtherKeys);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    // Puts the keyboard on OK rather than on a table, where keys would move the selection.
    cmdOK->setFocus();
    fixSize();
}

} // namespace brickyard
