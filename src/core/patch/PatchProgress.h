#pragma once

#include <cstddef>
#include <functional>

#include "core/Error.h"

#include <QCoreApplication>

namespace brickyard {

// Told, every so often while a patch is applied, how many of the patch's
// bytes are done of how many; returns false to stop, and applying then
// throws PatchCancelled. An empty function is never called.
using PatchProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Applying was stopped by its progress function; nothing was changed.
class PatchCancelled : public Error {
public:
    PatchCancelled()
        : Error(QCoreApplication::translate("brickyard::Errors",
                                            "Applying the patch was cancelled.")) {}
};

} // namespace brickyard
