#pragma once

// How far a write in place got, as its journal keeps it (core/files/WriteJournal.h),
// and what a file found later is, judged by it.

#include <cstdint>
#include <span>

#include "core/files/FileIO.h"

namespace brickyard {

// The file as a write in place may have left it: the bytes before
// `newBefore` hold the new bytes, those from `oldFrom` on the old ones (zeros
// past the old file's end, where room was made for a longer file), and each
// of those between either; its size is from `smallestSize` to `largestSize`.
//
// Between two steps of the write the file is exactly where the last step
// left it, and the journal knows its modification and change time then
// (`settled`). A settled file with other times was written since: the change
// time cannot be set, and no write leaves it as it was.
struct WriteProgress {
    std::uint64_t newBefore = 0;
    std::uint64_t oldFrom = 0;
    std::uint64_t smallestSize = 0;
    std::uint64_t largestSize = 0;
    bool settled = false;
    qint64 modified = 0;
    qint64 changed = 0;

    // Between two steps: the first `done` bytes are new, and the file has
    // the stamp given.
    static WriteProgress Settled(std::uint64_t done, const FileStamp& stamp);
    // Anything the write could have left, from before its first step to
    // after its last: for when it is not known how far it got.
    static WriteProgress Anywhere(std::uint64_t oldSize, std::uint64_t newSize);
    // While a step is under way from here to the first `done` bytes new and
    // the size `size`: either, or anything between.
    WriteProgress toward(std::uint64_t done, std::uint64_t size) const;

    friend bool operator==(const WriteProgress&, const WriteProgress&) = default;
};

// What a file with a journal is found to be.
enum class JournalledFile {
    // Its old bytes or its new bytes whole: nothing to put right.
    OldBytes,
    NewBytes,
    // As the stopped write left it: the old bytes go back.
    HalfWritten,
    // Written since by someone else: it stays as it is.
    WrittenSince,
};

// Judges the file's bytes and stamp by the write's progress, its old bytes
// and its new ones.
JournalledFile JudgeJournalledFile(const WriteProgress& progress,
                                   std::span<const std::uint8_t> oldBytes,
                                   std::span<const std::uint8_t> newBytes,
                                   std::span<const std::uint8_t> file, const FileStamp& stamp);

} // namespace brickyard
