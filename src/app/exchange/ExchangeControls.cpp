/*
 * Builds the widgets that the level dialogs share and puts data into them. BuildLevelFileControls
 * creates its labels and buttons through MakeLabel and MakeButton, places everything in a grid on
 * the dialog and returns the pointers in a plain struct. The dialog is the Qt parent of each
 * widget and deletes it, so the struct owns nothing. FillPhaseList and ShowChosenPath later fill
 * the phase list and a path edit.
 */
#include "app/exchange/ExchangeControls.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/document/RomDocument.h"

namespace brickyard {
namespace {

// Widths of the original form; with wider fonts the layout grows past them.
constexpr int kButtonWidth = 75;
constexpr int kFileNameWidth = 281;

} // namespace

QLabel* MakeLabel(QDialog& dialog, const QString& name, const QString& text) {
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(name);
    return label;
}

QPushButton* MakeButton(QDialog& dialog, const QString& name, const QString& text, bool isDefault) {
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(name);
    // A push button inside a QDialog starts with autoDefault on, so it has to be switched off;
    // otherwise a focused Browse or Cancel would take Enter.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    button->setMinimumWidth(kButtonWidth);
    return button;
}

LevelFileControls BuildLevelFileControls(QDialog& dialog, const QString& fileNameEditName,
                                         const QString& actionCaption) {
    LevelFileControls c;
    c.lblFilename = MakeLabel(dialog, QStringLiteral("lblFilename"), QObject::tr("Filename:"));
    c.fileName = new QLineEdit(&dialog);
    c.fileName->setObjectName(fileNameEditName);
    c.fileName->setMinimumWidth(kFileNameWidth);
    c.cmdBrowse = MakeButton(dialog, QStringLiteral("cmdBrowse"), QObject::tr("Browse"));
    c.lblPhase = MakeLabel(dialog, QStringLiteral("lblPhase"), QObject::tr("Phase:"));
    c.cbPhase = new QComboBox(&dialog);
    c.cbPhase->setObjectName(QStringLiteral("cbPhase"));
    c.cbPhase->setMinimumWidth(kFileNameWidth);
    c.cmdExport = MakeButton(dialog, QStringLiteral("cmdExport"), actionCaption, true);
    c.cmdCancel = MakeButton(dialog, QStringLiteral("cmdCancel"), QObject::tr("Cancel"));

    // Passing the dialog installs the grid as its layout. A widget can have only one, so this runs
    // once per dialog.
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(c.lblFilename, 0, 0);
    grid->addWidget(c.fileName, 0, 1);
    grid->addWidget(c.cmdBrowse, 0, 2);
    grid->addWidget(c.lblPhase, 1, 0);
    grid->addWidget(c.cbPhase, 1, 1);
    // The action button sits left of Cancel, Cancel under Browse.
    auto* action = new QHBoxLayout;
    action->addStretch();
    action->addWidget(c.cmdExport);
    grid->addLayout(action, 2, 0, 1, 2);
    grid->addWidget(c.cmdCancel, 2, 2);
    return c;
}

void FillPhaseList(QComboBox& cbPhase, const RomDocument& document) {
    cbPhase.clear();
    // Zero without an open image: the loop adds nothing and the index below becomes -1, which
    // selectedPhase turns into an Error.
    const int phases = document.isOpen() ? document.Layout.NumberOfLevels : 0;
    for (int p = 0; p < phases; ++p) {
        // The row is the 0-based phase number and only the text counts from 1: row 0 reads "Phase
        // 1". selectedPhase returns the row as it is, so the order must stay.
        cbPhase.addItem(QObject::tr("Phase %1").arg(p + 1));
    }
    cbPhase.setCurrentIndex(phases > 0 ? 0 : -1);
}

void ShowChosenPath(QLineEdit& edit, const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    edit.setText(path);
    edit.setCursorPosition(static_cast<int>(path.size()));
}

} // namespace brickyard
