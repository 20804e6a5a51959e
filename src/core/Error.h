#pragma once

#include <stdexcept>
#include <string>

#include <QString>

namespace brickyard {

// A failure that ends the running command. Its text is the message the user
// sees in the error box, so it is written in the program's own words.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    // Kept whole: what() ends at the first NUL, which a value read from a
    // file may hold.
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace brickyard
