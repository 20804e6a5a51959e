#pragma once

#include <stdexcept>
#include <string>

#include <QString>

namespace brickyard {

// A failure that ends the running command. Its text is the message the user
// sees in the error box, so it is written in the program's own words.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace brickyard
