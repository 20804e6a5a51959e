// A file with a journal is put back only while it is as the stopped write
// could have left it: between two steps exactly, with the times the journal
// knows; within a step, with each byte of the step's range old or new; after
// a restart, with every byte old or new. Anything else was written since.

#include "core/files/WriteProgress.h"

#include <gtest/gtest.h>

namespace brickyard {
namespace {

// Bytes written as digits: '1' an old byte, '2' a new one, '0' a zero
// (room made for a longer file), '3' anything else.
ByteArray Digits(std::string_view text) {
    ByteArray bytes;
    for (const char c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c - '0'));
    }
    return bytes;
}

TEST(WriteProgressTest, OnlyAFileAsTheWriteLeftItIsHalfWritten) {
    const ByteArray oldBytes = Digits("11111111");
    const ByteArray newBytes = Digits("2222222222");
    // Room made for the new length, then the first four bytes written.
    const FileStamp written{1, 2, 10, 5000, 6000};
    FileStamp later = written;
    later.modified = later.changed = 7000;
    const WriteProgress between = WriteProgress::Settled(4, written);
    const WriteProgress within = between.toward(8, 10);
    const WriteProgress anywhere = WriteProgress::Anywhere(oldBytes.size(), newBytes.size());

    const struct {
        const char* name;
        WriteProgress progress;
        const char* file;
        FileStamp stamp;
        JournalledFile expected;
    } cases[] = {
        {"between steps, as left", between, "2222111100", written, JournalledFile::HalfWritten},
        {"between steps, the same bytes written again", between, "2222111100", later,
         JournalledFile::WrittenSince},
        {"between steps, a byte not yet written changed", between, "2222113100", written,
         JournalledFile::WrittenSince},
        {"between steps, an old byte where a new one was written", between, "2122111100", written,
         JournalledFile::WrittenSince},
        {"between steps, another size", between, "22221111", written, JournalledFile::WrittenSince},
        {"within a step, part of its range written", within, "2222221100", later,
         JournalledFile::HalfWritten},
        {"within a step, old and new mixed in its range", within, "2222121200", later,
         JournalledFile::HalfWritten},
        {"within a step, a byte of neither in its range", within, "2222231100", later,
         JournalledFile::WrittenSince},
        {"within a step, an old byte before its range", within, "1222221100", later,
         JournalledFile::WrittenSince},
        {"within a step, a new byte after its range", within, "2222111120", later,
         JournalledFile::WrittenSince},
        {"within a step, longer than any step leaves", within, "22222211000", later,
         JournalledFile::WrittenSince},
        {"after a restart, old and new in any order", anywhere, "121212120", later,
         JournalledFile::HalfWritten},
        {"after a restart, a byte of neither", anywhere, "121232120", later,
         JournalledFile::WrittenSince},
        {"after a restart, shorter than both", anywhere, "1212121", later,
         JournalledFile::WrittenSince},
        {"the new bytes whole", between, "2222222222", later, JournalledFile::NewBytes},
        {"the old bytes whole", between, "11111111", later, JournalledFile::OldBytes},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeJournalledFile(c.progress, oldBytes, newBytes, Digits(c.file), c.stamp),
                  c.expected)
            << c.name;
    }
}

// A shorter file: its tail goes last, when the file is cut to the new size.
TEST(WriteProgressTest, AShorterFileKeepsItsOldTailUntilItIsCut) {
    const ByteArray oldBytes = Digits("11111111");
    const ByteArray newBytes = Digits("222222");
    const FileStamp written{1, 2, 8, 5000, 6000};
    const WriteProgress allWritten = WriteProgress::Settled(6, written);
    const WriteProgress cutting = allWritten.toward(6, 6);
    EXPECT_EQ(JudgeJournalledFile(allWritten, oldBytes, newBytes, Digits("22222211"), written),
              JournalledFile::HalfWritten);
    EXPECT_EQ(JudgeJournalledFile(cutting, oldBytes, newBytes, Digits("22222211"), written),
              JournalledFile::HalfWritten);
    EXPECT_EQ(JudgeJournalledFile(cutting, oldBytes, newBytes, Digits("22222"), written),
              JournalledFile::WrittenSince);
}

} // namespace
} // namespace brickyard
