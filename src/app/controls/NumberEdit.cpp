/*
 * Makes line edits for whole numbers from 0 to a given limit and reads their text back as an
 * integer.
 */
#include "app/controls/NumberEdit.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>

#include "core/IntegerText.h"

namespace brickyard {
namespace {

// QIntValidator alone would also take a sign and the locale's digits and
// group separators.
class DigitsValidator : public QIntValidator {
public:
    DigitsValidator(int largest, QObject* parent) : QIntValidator(0, largest, parent) {
        setLocale(QLocale::c());
    }

    State validate(QString& input, int& position) const override {
        for (const QChar c : std::as_const(input)) {
            if (c < u'0' || c > u'9') {
                return Invalid;
            }
        }
        // Only digits get this far, so the base class judges the range; empty text comes back as
        // Intermediate, which lets the user clear the field.
        return QIntValidator::validate(input, position);
    }
};

} // namespace

QLineEdit* MakeNumberEdit(QWidget& parent, const QString& name, int largest) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(name);
    // setValidator does not take ownership, so the edit is made the validator's parent and deletes
    // it.
    edit->setValidator(new DigitsValidator(largest, edit));
    return edit;
}

int NumberIn(const QLineEdit& edit) {
    return IntegerOr(edit.text(), 0);
}

} // namespace brickyard
