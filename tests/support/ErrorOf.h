#pragma once

#include <functional>

#include <QString>

#include "core/Error.h"

namespace brickyard::fixtures {

// The message of the Error the action throws, or "no error".
inline QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return QStringLiteral("no error");
}

} // namespace brickyard::fixtures
