/*
 * Works out which bytes and sizes a write in place may have left in a file, and judges a file
 * found later against that. Settled pins one state, toward widens it over the coming step, and
 * Anywhere spans the whole write. JudgeJournalledFile only compares; putting bytes back is left to
 * its caller.
 */
#include "core/files/WriteProgress.h"

#include <algorithm>

namespace brickyard {

WriteProgress WriteProgress::Settled(std::uint64_t done, const FileStamp& stamp) {
    const auto size = static_cast<std::uint64_t>(stamp.size);
    return {done, done, size, size, true, stamp.modified, stamp.changed};
}

WriteProgress WriteProgress::Anywhere(std::uint64_t oldSize, std::uint64_t newSize) {
    return {0, newSize, std::min(oldSize, newSize), std::max(oldSize, newSize), false, 0, 0};
}

// The range only widens: from 4096 settled towards 8192, bytes 4096 to 8191 may be either; back
// towards 0, bytes 0 to 4095 may.
WriteProgress WriteProgress::toward(std::uint64_t done, std::uint64_t size) const {
    return {std::min(newBefore, done),
            std::max(oldFrom, done),
            std::min(smallestSize, size),
            std::max(largestSize, size),
            false,
            0,
            0};
}

JournalledFile JudgeJournalledFile(const WriteProgress& progress,
                                   std::span<const std::uint8_t> oldBytes,
                                   std::span<const std::uint8_t> newBytes,
                                   std::span<const std::uint8_t> file, const FileStamp& stamp) {
    // Whole contents are matched before size and times, so a complete file is recognised even when
    // its stamp has moved on.
    if (std::ranges::equal(file, newBytes)) {
        return JournalledFile::NewBytes;
    }
    if (std::ranges::equal(file, oldBytes)) {
        return JournalledFile::OldBytes;
    }
    if (file.size() < progress.smallestSize || file.size() > progress.largestSize ||
        (progress.settled &&
         (stamp.modified != progress.modified || stamp.changed != progress.changed))) {
        return JournalledFile::WrittenSince;
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
        const bool isNew = i < newBytes.size() && file[i] == newBytes[i];
        // Past the old end only zero counts as old: room made, no data yet.
        const bool isOld = file[i] == (i < oldBytes.size() ? oldBytes[i] : 0);
        if (i < progress.newBefore ? !isNew : i < progress.oldFrom ? !isNew && !isOld : !isOld) {
            return JournalledFile::WrittenSince;
        }
    }
    return JournalledFile::HalfWritten;
}

} // namespace brickyard
