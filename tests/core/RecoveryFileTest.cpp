// Recovery data: written whole, read back exactly, refused when damaged, and
// told apart by whether the editor that wrote it still runs.

#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>

#include "core/files/FileIO.h"
#include "core/history/RecoveryFile.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::ErrorOf;
using fixtures::TempDir;

// The line breaks in the path and in the image bytes would trip a format that splits its fields at
// newlines. The saved size and checksum-like value are fixed literals, not computed from the
// bytes, so they must come back as stored.
RecoveryData Sample() {
    RecoveryData data;
    data.imagePath = QStringLiteral("/home/u/levels/my level\n2.nes");
    data.phase = 17;
    data.saved = {40976, 0x12345678};
    data.bytes = ByteArray(40976, 0x5A);
    data.bytes[100] = '\n';
    return data;
}

TEST(RecoveryFileTest, EncodesAndDecodesEveryField) {
    const RecoveryData data = Sample();
    const RecoveryData back = DecodeRecoveryData(EncodeRecoveryData(data), u"r"_qs);
    EXPECT_EQ(back.imagePath, data.imagePath);
    EXPECT_EQ(back.phase, data.phase);
    EXPECT_EQ(back.saved, data.saved);
    EXPECT_EQ(back.bytes, data.bytes);
}

TEST(RecoveryFileTest, RefusesWhatItWouldNotWrite) {
    const ByteArray good = EncodeRecoveryData(Sample());
    // Flips a single bit in a copy, so every case starts from the same good encoding.
    const auto changed = [&](std::size_t at) {
        ByteArray bytes = good;
        bytes[at] ^= 0x10;
        return bytes;
    };
    const struct {
        const char* name;
        ByteArray bytes;
        const char* says;
    } cases[] = {
        {"empty", {}, "cut short"},
        {"foreign", ByteArray(300, 'x'), "cut short"},
        {"cut short", ByteArray(good.begin(), good.end() - 30), "cut short"},
        {"a byte of the image changed", changed(5000), "damaged"},
        {"a size that lies", changed(good.size() - 40000), "cut short"},
        {"something after the end",
         [&] {
             ByteArray b = good;
             b.push_back('x');
             return b;
         }(),
         "follows"},
    };
    // The name passed to the decoder, r, must open the message, so that a user can tell which file
    // was refused.
    for (const auto& c : cases) {
        const QString message = ErrorOf([&] { DecodeRecoveryData(c.bytes, u"r"_qs); });
        EXPECT_TRUE(message.startsWith(u"r is not recovery data of this Brickyard: "))
            << c.name << ": " << message.toStdString();
    }
}

TEST(RecoveryFileTest, ALiveEditorsDataIsNotLeftAndADeadOnesIs) {
    TempDir dir;
    // This object lives to the end of the test and stands for a running editor: its data must not
    // be offered for recovery while it exists.
    RecoveryFile file(dir.path(), QStringLiteral("/x/level.nes"));
    file.write(Sample());
    EXPECT_TRUE(FindLeftRecoveries(dir.path()).empty());

    // A lock whose process is gone, as a killed editor leaves it.
    const QString dead = dir.path() + QStringLiteral("/Recovery/0123-999999.recovery");
    WriteWholeFile(dead, EncodeRecoveryData(Sample()));
    QFile lock(dead + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // This is QLockFile's layout: process id, program name, host name. The id is above the highest
    // that Linux gives out, so no process can have it. The host must be this machine, because a
    // process id says nothing about a process on another one.
    lock.write("999999999\nbrickyard\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing flushes the text, so the search below reads a complete lock.
    lock.close();
    std::vector<LeftRecovery> left = FindLeftRecoveries(dir.path());
    // Exactly one entry shows that the live editor's data is still passed over. The check is an
    // ASSERT because left[0] would be out of range on an empty list.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].path, dead);
    EXPECT_EQ(left[0].read().bytes, Sample().bytes);
    left[0].discard();
    EXPECT_FALSE(QFile::exists(dead));

    file.remove();
    EXPECT_FALSE(QFile::exists(file.path()));
}

} // namespace
} // namespace brickyard
