#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace brickyard {

// A box for a whole number from 0 to largest: a QLineEdit with a
// QIntValidator that takes the digits 0-9 alone (no sign, no separators).
// Select All, copy, cut, paste and undo work as in any edit; typing or
// pasting what would not be such a number is refused. Text the program sets
// shows in full, whatever it is.
QLineEdit* MakeNumberEdit(QWidget& parent, const QString& name, int largest);

// The number in the box; 0 when it holds none.
int NumberIn(const QLineEdit& edit);

} // namespace brickyard
