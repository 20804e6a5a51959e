/*
 * Collects a block type to replace, its replacement and a scope, and changes nothing itself: the
 * caller reads the answer through the getters. The widgets are not kept in members. The
 * constructor gives them object names and the other methods find them again by those names, so a
 * name has to be changed in both places. A row's index in either list is the block type number.
 */
#include "app/dialogs/ReplaceBlockTypeDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/common/DesktopCentre.h"
#include "app/common/WidgetMakers.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

namespace {

// Types are added in ascending order from 0, so index and type number agree; sorting or filtering
// the rows would make fromType() and toType() return wrong numbers.
QComboBox* makeTypeBox(QDialog& dialog, const QString& name, const QStringList& typeNames) {
    auto* box = new QComboBox(&dialog);
    box->setObjectName(name);
    for (int type = 0; type < kBlockTypes; ++type) {
        // The type number as a hexadecimal digit: type 10 shows key A.
        const QString key = QString::number(type, 16).toUpper();
        // value() gives an empty string past the end of the list, so a short or empty typeNames
        // falls back to the text without a name.
        const QString typeName = typeNames.value(type);
        // The three strings go into one arg() call, so a "%1" inside a type name stays plain text.
        box->addItem(typeName.isEmpty()
                         ? ReplaceBlockTypeDialog::tr("Block type %1 (key %2)").arg(type).arg(key)
                         : ReplaceBlockTypeDialog::tr("Block type %1 (%2, key %3)")
                               .arg(QString::number(type), typeName, key));
    }
    return box;
}

} // namespace

ReplaceBlockTypeDialog::ReplaceBlockTypeDialog(int from, int to, const QStringList& typeNames,
                                               Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Replace Block Type")) {
    setObjectName(QStringLiteral("frmReplaceBlockType"));
    auto* lblFrom = MakeLabel(*this, QStringLiteral("lblFrom"), tr("Replace:"));
    auto* cboFrom = makeTypeBox(*this, QStringLiteral("cboFrom"), typeNames);
    auto* lblTo = MakeLabel(*this, QStringLiteral("lblTo"), tr("By:"));
    auto* cboTo = makeTypeBox(*this, QStringLiteral("cboTo"), typeNames);
    lblFrom->setBuddy(cboFrom);
    lblTo->setBuddy(cboTo);
    auto* optThisPhase = new QRadioButton(tr("In this phase"), this);
    optThisPhase->setObjectName(QStringLiteral("optThisPhase"));
    // Radio buttons with the same parent exclude each other, so no button group is needed.
    optThisPhase->setChecked(true);
    auto* optAllPhases = new QRadioButton(tr("In all phases"), this);
    optAllPhases->setObjectName(QStringLiteral("optAllPhases"));

    auto* cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), tr("OK"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblFrom, 0, 0);
    layout->addWidget(cboFrom, 0, 1);
    layout->addWidget(lblTo, 1, 0);
    layout->addWidget(cboTo, 1, 1);
    layout->addWidget(optThisPhase, 2, 1);
    layout->addWidget(optAllPhases, 3, 1);
    layout->addLayout(buttons, 4, 0, 1, 2);
    // Finds the boxes by name, so it has to come after they are created and named.
    setTypes(from, to);
    cboFrom->setFocus();
    fixSize();
    CentreOnDesktop(*this);
}

int ReplaceBlockTypeDialog::fromType() const {
    return findChild<QComboBox*>(QStringLiteral("cboFrom"))->currentIndex();
}

int ReplaceBlockTypeDialog::toType() const {
    return findChild<QComboBox*>(QStringLiteral("cboTo"))->currentIndex();
}

bool ReplaceBlockTypeDialog::allPhases() const {
    return findChild<QRadioButton*>(QStringLiteral("optAllPhases"))->isChecked();
}

// A number outside the list clears the selection, and the matching getter then returns -1.
void ReplaceBlockTypeDialog::setTypes(int from, int to) {
    findChild<QComboBox*>(QStringLiteral("cboFrom"))->setCurrentIndex(from);
    findChild<QComboBox*>(QStringLiteral("cboTo"))->setCurrentIndex(to);
}

// Checks the wanted button instead of unchecking the other, because an exclusive group keeps its
// checked button checked.
void ReplaceBlockTypeDialog::setAllPhases(bool all) {
    findChild<QRadioButton*>(all ? QStringLiteral("optAllPhases") : QStringLiteral("optThisPhase"))
        ->setChecked(true);
}

} // namespace brickyard
