#pragma once

#include <QString>

#include "core/files/FileLimits.h"

namespace brickyard {

// Points an index may hold, whatever the settings say.
inline constexpr int kMaxRestorePointsEver = 10000;

// How many restore points are kept per image: the newest maxPoints, and no
// more than maxBytes on disk (always at least the newest).
struct RestorePointLimits {
    static constexpr int kDefaultPoints = 200;
    static constexpr qint64 kDefaultMebibytes = 64;
    int maxPoints = kDefaultPoints;
    qint64 maxBytes = kDefaultMebibytes * kMebibyte;
};

// Where the program keeps restore points, and how many. An empty folder keeps
// none (a document that is not the editor's or the tool's).
struct RestorePointSettings {
    QString userDataFolder;
    RestorePointLimits limits;
};

} // namespace brickyard
