#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brickyard {

// A label or button with its object name, the way every dialog here makes them.
QLabel* MakeLabel(QDialog& dialog, const QString& name, const QString& text);
// Buttons never become default by focus: Enter on an unfocused control
// presses the one default button.
QPushButton* MakeButton(QDialog& dialog, const QString& name, const QString& text,
                        bool isDefault = false);

// "Phase 1" to "Phase n": the entries of every phase list.
QStringList PhaseNames(int phaseCount);

// A Browse result into its edit, caret at the end so the end of a long path
// shows. An empty path (the dialog was cancelled) changes nothing.
void ShowChosenPath(QLineEdit& edit, const QString& path);

} // namespace brickyard
