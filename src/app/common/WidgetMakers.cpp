/*
 * Makes the labels, buttons, phase names and path edits that dialogs share; labels and buttons
 * become children of the dialog passed in, which deletes them.
 */
#include "app/common/WidgetMakers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brickyard {
namespace {

// The width of the original buttons; with wider fonts they grow past it.
constexpr int kButtonWidth = 75;

} // namespace

QLabel* MakeLabel(QDialog& dialog, const QString& name, const QString& text) {
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(name);
    return label;
}

QPushButton* MakeButton(QDialog& dialog, const QString& name, const QString& text, bool isDefault) {
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(name);
    // A QPushButton inside a QDialog starts with auto-default on, so it has to be turned off here.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    button->setMinimumWidth(kButtonWidth);
    return button;
}

QStringList PhaseNames(int phaseCount) {
    QStringList names;
    names.reserve(phaseCount);
    for (int p = 0; p < phaseCount; ++p) {
        // Counted from 0 but shown from 1: a phaseCount of 2 gives "Phase 1" and "Phase 2", and 0
        // gives an empty list.
        names.append(QCoreApplication::translate("brickyard", "Phase %1").arg(p + 1));
    }
    return names;
}

void ShowChosenPath(QLineEdit& edit, const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    edit.setText(path);
    edit.setCursorPosition(static_cast<int>(path.size()));
}

} // namespace brickyard
