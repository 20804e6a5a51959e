/*
 * Checks how an image finds its description: first how a description names an image by size and
 * CRC-32, then how one is picked from a data folder. The fixture writes a folder of descriptions
 * whose names fix the order in which they are tried, and three images of equal size but different
 * content. ChooseDescription is then given an image, the folder and perhaps a remembered path, and
 * the tests check both the path it picks and the reason it reports.
 */
#include "core/settings/DescriptionChoice.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "core/Crc32.h"
#include "core/files/FileLimits.h"
#include "core/rom/DescribedImage.h"
#include "core/settings/ProgramFiles.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::RomBuilder;
using fixtures::TempDir;

// Upper-case digits without a prefix, the form the Size and CRC32 keys take.
QString Hex(std::uint32_t value) {
    return QString::number(value, 16).toUpper();
}

// Both values are hexadecimal, so Size=10 means 16 bytes. Each stands alone: an unusable size
// leaves the CRC valid and the other way round. A size of zero counts as none, and a CRC of nine
// digits is refused rather than cut to 32 bits.
TEST(DescribedImageTest, GeneralNamesTheImageBySizeAndCrc) {
    const struct {
        const char* name;
        const char* general;
        std::optional<std::int64_t> size;
        std::optional<std::uint32_t> crc;
    } cases[] = {
        {"both", "Size=A010\nCRC32=89ABCDEF", 0xA010, 0x89ABCDEF},
        {"lower-case hexadecimal, blanks", "Size = 4000 \nCRC32= 0a0b0c0d", 0x4000, 0x0A0B0C0D},
        {"neither", "NumberOfLevels=3", std::nullopt, std::nullopt},
        {"size only", "Size=10", 0x10, std::nullopt},
        {"a size that is no number", "Size=huge\nCRC32=1", std::nullopt, 1},
        {"a size of nothing", "Size=0", std::nullopt, std::nullopt},
        {"a CRC that is not hexadecimal", "Size=10\nCRC32=XYZ", 0x10, std::nullopt},
        {"a CRC longer than 32 bits", "CRC32=123456789", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DescribedImage described = ReadDescribedImage(
            IniFile::FromText(QStringLiteral("[General]\n") + QLatin1String(c.general)));
        EXPECT_EQ(described.size, c.size);
        EXPECT_EQ(described.crc32, c.crc);
    }
}

// A data folder of several descriptions, all of RomBuilder::Standard()'s
// layout unless said otherwise:
//   WreckingCrewJUE.ini  the default; names no image
//   a-broken.ini         names the standard size, but its first phase lies
//                        past the end of the image
//   b-standard.ini       names the standard image by size and CRC-32
//   c-edited.ini         names the edited image by size and CRC-32
class DescriptionChoiceTest : public testing::Test {
protected:
    DescriptionChoiceTest() {
        // A changed phase gives a new CRC-32 but keeps the size, so edited_ and other_ differ from
        // the standard image by CRC alone. No file names the CRC of other_.
        edited_.setPhase(0, fixtures::GridWith({{2, 3, 7}}));
        other_.setPhase(0, fixtures::GridWith({{4, 4, 9}}));
        write(QStringLiteral("WreckingCrewJUE.ini"), standard_, std::nullopt);
        RomBuilder broken = standard_;
        broken.layout().LevelOffsets[0] = 0x10000;
        write(QStringLiteral("a-broken.ini"), broken, 0x12345678);
        write(QStringLiteral("b-standard.ini"), standard_, Crc32(standard_.bytes()));
        write(QStringLiteral("c-edited.ini"), standard_, Crc32(edited_.bytes()));
        dir_.writeText(QStringLiteral("Data/notes.txt"), QStringLiteral("not a description"));
        // A folder whose name ends like a description's. The listing must skip it, and the text
        // file above too.
        QDir().mkpath(dir_.filePath(QStringLiteral("Data/folder.ini")));
    }

    // The CRC is passed apart from the builder, so a file can describe one builder's layout and
    // name another's image. Without a CRC the size is left out as well, and the description names
    // no image.
    void write(const QString& name, const RomBuilder& rom, std::optional<std::uint32_t> crc) {
        IniFile text = rom.description();
        if (crc) {
            text.setValue(u"General", u"Size", QString::number(rom.bytes().size(), 16));
            text.setValue(u"General", u"CRC32", Hex(*crc));
        }
        dir_.writeText(QStringLiteral("Data/") + name, text.toText(u"\n"));
    }

    QString data(const char* name) const {
        // An empty name stands for nothing remembered. Joined to the folder it would give the path
        // of the folder itself.
        return name[0] == '\0' ? QString()
                               : dir_.filePath(QStringLiteral("Data/") + QLatin1String(name));
    }

    TempDir dir_;
    RomBuilder standard_ = RomBuilder::Standard();
    RomBuilder edited_ = RomBuilder::Standard();
    RomBuilder other_ = RomBuilder::Standard();
};

TEST_F(DescriptionChoiceTest, DataFolderDescriptionsComeDefaultFirstThenByName) {
    EXPECT_EQ(DescriptionFiles(dir_.path()),
              QStringList({data("WreckingCrewJUE.ini"), data("a-broken.ini"),
                           data("b-standard.ini"), data("c-edited.ini")}));
    const TempDir empty;
    // Even in an empty folder the default's path is listed, though no such file exists there.
    EXPECT_EQ(DescriptionFiles(empty.path()), QStringList{DescriptionFilePath(empty.path())});
}

// Each case shows one step giving way to the next. For other_ no CRC matches; a-broken.ini names
// the right size but its layout does not fit, so the size match falls to b-standard.ini. A
// remembered path wins over a CRC, but only while its file exists and fits the image.
TEST_F(DescriptionChoiceTest, ChoosesByRememberedThenCrcThenSizeThenTheDefault) {
    RomBuilder longer = standard_;
    // Gives the image a size that none of the descriptions names, so only the default is left.
    longer.resize(0x800);
    const struct {
        const char* name;
        const ByteArray& image;
        const char* remembered;
        const char* expected;
        DescriptionMatch match;
    } cases[] = {
        {"named by CRC", standard_.bytes(), "", "b-standard.ini", DescriptionMatch::Crc},
        {"named by CRC in a later file", edited_.bytes(), "", "c-edited.ini",
         DescriptionMatch::Crc},
        {"size only: the first whose layout fits", other_.bytes(), "", "b-standard.ini",
         DescriptionMatch::Size},
        {"named by nothing", longer.bytes(), "", "WreckingCrewJUE.ini", DescriptionMatch::Fallback},
        {"remembered, before a CRC", standard_.bytes(), "c-edited.ini", "c-edited.ini",
         DescriptionMatch::Remembered},
        {"remembered outside the data folder", other_.bytes(), "../elsewhere.ini",
         "../elsewhere.ini", DescriptionMatch::Remembered},
        {"remembered but gone", other_.bytes(), "gone.ini", "b-standard.ini",
         DescriptionMatch::Size},
        {"remembered but no longer fitting", edited_.bytes(), "a-broken.ini", "c-edited.ini",
         DescriptionMatch::Crc},
    };
    // Lies beside the Data folder; the table reaches it as Data/../elsewhere.ini.
    dir_.writeText(QStringLiteral("elsewhere.ini"), standard_.descriptionText());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DescriptionChoice choice =
            ChooseDescription(c.image, dir_.path(), data(c.remembered));
        // Canonical paths, so that two spellings of one file, with and without "..", compare
        // equal.
        EXPECT_EQ(QFileInfo(choice.path).canonicalFilePath(),
                  QFileInfo(data(c.expected)).canonicalFilePath());
        EXPECT_EQ(choice.match, c.match);
    }
}

TEST_F(DescriptionChoiceTest, PassesOverADescriptionItCannotRead) {
    // Too large to be read: whatever it names, the next one is taken.
    IniFile big = standard_.description();
    // The file names the standard image correctly and sorts before b-standard.ini, so it would win
    // if it could be read.
    big.setValue(u"General", u"Size", QString::number(standard_.bytes().size(), 16));
    big.setValue(u"General", u"CRC32", Hex(Crc32(standard_.bytes())));
    // This value alone is as long as the limit; the section names and keys around it take the file
    // past it.
    big.setValue(u"Padding", u"Text", QString(kMaxDescriptionBytes, u'x'));
    dir_.writeText(QStringLiteral("Data/a-big.ini"), big.toText(u"\n"));
    const DescriptionChoice choice = ChooseDescription(standard_.bytes(), dir_.path());
    EXPECT_EQ(choice.path, data("b-standard.ini"));
    EXPECT_EQ(choice.match, DescriptionMatch::Crc);
}

} // namespace
} // namespace brickyard
