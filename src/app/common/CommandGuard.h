#pragma once

#include <exception>
#include <utility>

#include "app/common/Prompts.h"
#include "core/Error.h"

class QWidget;

namespace brickyard {

// The one place where a failure ends a command: its text goes to the error
// box and the program goes on. No exception crosses the Qt event loop.
// Returns whether the command ran to its end.
template <typename Command> bool RunCommand(Prompts& prompts, QWidget* owner, Command&& command) {
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const Error& error) {
        prompts.showError(owner, error.message());
    } catch (const std::exception& error) {
        prompts.showError(owner, QString::fromLocal8Bit(error.what()));
    }
    return false;
}

} // namespace brickyard
