// What the start page reads: the first phase of a recent image, and the
// user's copy of the demo image.

#include <gtest/gtest.h>

#include <QFile>

#include "core/Error.h"
#include "core/document/FirstPhasePicture.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "core/settings/ProgramFiles.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

TEST(FirstPhasePictureTest, IsTheFirstPhaseAsTheEditorDrawsIt) {
    TempDir dir;
    const RomBuilder image = RomBuilder::Standard();
    const QString rom = dir.writeFile(QStringLiteral("level.nes"), image.bytes());
    const QString description =
        dir.writeText(QStringLiteral("description.ini"), image.descriptionText());
    RomDocument document;
    document.open(rom, description, LoadDefaultPalette());
    EXPECT_EQ(FirstPhasePicture(rom, description, LoadDefaultPalette()),
              document.levelPicture(false, 0));
}

TEST(FirstPhasePictureTest, ImagesThatDoNotOpenThrow) {
    TempDir dir;
    const RomBuilder image = RomBuilder::Standard();
    const QString description =
        dir.writeText(QStringLiteral("description.ini"), image.descriptionText());
    const QString truncated = dir.writeFile(
        QStringLiteral("short.nes"), std::span(image.bytes()).first(image.bytes().size() / 2));
    for (const QString& rom : {dir.filePath(QStringLiteral("missing.nes")), truncated}) {
        SCOPED_TRACE(rom.toStdString());
        EXPECT_THROW(FirstPhasePicture(rom, description, LoadDefaultPalette()), Error);
    }
}

TEST(DemoCopyTest, MadeOnceWritableAndThenKept) {
    TempDir data;
    TempDir documents;
    const ByteArray demo = RomBuilder::Standard().bytes();
    const QString shipped = data.writeFile(QStringLiteral("demo.nes"), demo);
    ASSERT_TRUE(QFile::setPermissions(shipped, QFileDevice::ReadOwner));

    const QString copy = EnsureDemoCopy(data.path(), documents.path());
    EXPECT_EQ(copy, documents.path() + QStringLiteral("/Brickyard/demo.nes"));
    EXPECT_EQ(ReadWholeFile(copy), demo);
    EXPECT_TRUE(QFile::permissions(copy).testFlag(QFileDevice::WriteOwner));

    const ByteArray edited(demo.size(), 7);
    WriteWholeFile(copy, edited);
    EXPECT_EQ(EnsureDemoCopy(data.path(), documents.path()), copy);
    EXPECT_EQ(ReadWholeFile(copy), edited);
}

TEST(DemoCopyTest, NoShippedDemoThrowsAndMakesNothing) {
    TempDir data;
    TempDir documents;
    EXPECT_THROW(EnsureDemoCopy(data.path(), documents.path()), Error);
    EXPECT_FALSE(QFile::exists(DemoCopyPath(documents.path())));
}

} // namespace
} // namespace brickyard::fixtures
