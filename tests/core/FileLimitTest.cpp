// Every kind of file has a largest size, checked before a byte is read, so a
// huge file named by mistake costs an error instead of seconds and memory.
// The files are sparse: they take no room on the disk.

#include "core/Text.h"
#include "core/files/FileLimits.h"

#include <functional>

#include <QFile>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/exchange/SaveState.h"
#include "core/files/FileIO.h"
#include "core/graphics/NesColours.h"
#include "core/rom/RomDescription.h"
#include "core/settings/Settings.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::RomBuilder;
using fixtures::TempDir;

// What the reader made of the file: the error it threw, or "read".
QString Outcome(const std::function<void()>& read) {
    try {
        read();
    } catch (const Error& e) {
        return e.message();
    }
    return QStringLiteral("read");
}

// A file of the size that holds nothing but a hole.
QString SparseFile(const TempDir& dir, const QString& name, qint64 size) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) {
        ADD_FAILURE() << "cannot make a sparse file of " << size << " bytes";
    }
    return path;
}

TEST(FileLimitTest, EachKindRefusesAFileAboveItsLimit) {
    const TempDir dir;
    const RomBuilder rom = RomBuilder::Standard();
    const QString romPath = dir.writeFile(QStringLiteral("rom.nes"), rom.bytes());
    const QString description = dir.writeText(QStringLiteral("rom.ini"), rom.descriptionText());
    const struct {
        const char* name;
        qint64 limit;
        std::function<QString(const QString& path)> read;
        bool refuses; // false: the program goes on without the file
    } kinds[] = {
        {"image", kMaxImageBytes,
         [&](const QString& path) {
             return Outcome([&] {
                 RomDocument document;
                 document.open(path, description, LoadDefaultPalette());
             });
         },
         true},
        {"description", kMaxDescriptionBytes,
         [&](const QString& path) {
             return Outcome([&] { static_cast<void>(ReadROMDescription(path)); });
         },
         true},
        {"settings", kMaxSettingsBytes,
         [&](const QString& path) { return Outcome([&] { Settings(path, dir.path()).load(); }); },
         true},
        {"palette file", kMaxPaletteFileBytes,
         [](const QString& path) {
             return Outcome([&] { LoadPaletteFile(QStringList{QStringLiteral("x.pal")}, path); });
         },
         true},
        {"save state", kMaxSaveStateBytes,
         [](const QString& path) { return Outcome([&] { LoadSaveState(path); }); }, true},
        {"palette list", kMaxPaletteListBytes,
         [](const QString& path) {
             return LoadPaletteList(path) ? QStringLiteral("read") : QStringLiteral("no list");
         },
         false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString largest =
            SparseFile(dir, QStringLiteral("%1 largest").arg(kind.name), kind.limit);
        EXPECT_EQ(kind.read(largest), QStringLiteral("read"));

        const QString tooLarge =
            SparseFile(dir, QStringLiteral("%1 too large").arg(kind.name), kind.limit + 1);
        EXPECT_EQ(kind.read(tooLarge),
                  kind.refuses ? QStringLiteral("File %1 is too large (%2 bytes, at most %3)")
                                     .arg(DisplayPath(tooLarge))
                                     .arg(kind.limit + 1)
                                     .arg(kind.limit)
                               : QStringLiteral("no list"));
    }
}

TEST(FileLimitTest, AGibibyteFileIsRefusedUnread) {
    const TempDir dir;
    const qint64 gibibyte = qint64{1} << 30;
    const QString path = SparseFile(dir, QStringLiteral("huge.nes"), gibibyte);
    EXPECT_EQ(Outcome([&] { ReadWholeFile(path); }),
              QStringLiteral("File %1 is too large (1073741824 bytes, at most %2)")
                  .arg(DisplayPath(path))
                  .arg(kMaxImageBytes));
}

} // namespace
} // namespace brickyard
