/*
 * Checks where colours come from: the built-in table, palette files, the list that names those
 * files, and the level palettes inside a ROM image. A palette file is read as red, green and blue
 * bytes in turn, and a short one leaves the rest black. Loading falls back to the built-in table
 * when there is no list, when the file is missing, or when a link leads out of the folder. Most
 * comparisons drop alpha through Rgb.
 */
#include "core/graphics/NesColours.h"

#include <cstdint>

#include <gtest/gtest.h>

#include <QFile>

#include "core/Bytes.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::TempDir;

// Alpha plays no part in what is shown.
Colour Rgb(Colour c) {
    return c & 0x00FFFFFFu;
}

TEST(NesColoursTest, BuiltInTableSpotChecks) {
    struct Case {
        int index;
        Colour rgb;
    };
    // Near-blacks differ on purpose of the check: 0x0D is pure black, while 0x0E, 0x1F and 0x3F
    // are slightly lighter, so a table that merges them fails.
    const Case cases[] = {
        {0x00, 0x808080}, {0x01, 0x003DA6}, {0x0C, 0x004166}, {0x0D, 0x000000},
        {0x0E, 0x050505}, {0x0F, 0x050505}, {0x10, 0xC7C7C7}, {0x16, 0xFF2200},
        {0x1F, 0x090909}, {0x20, 0xFFFFFF}, {0x2A, 0x2BF035}, {0x2D, 0x5E5E5E},
        {0x30, 0xFFFFFF}, {0x3C, 0x99FFFC}, {0x3D, 0xDDDDDD}, {0x3F, 0x111111},
    };
    const NESColourTable colours = LoadDefaultPalette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Rgb(colours[static_cast<std::size_t>(c.index)]), c.rgb);
    }
}

// Byte i holds i + 1, so for the sizes used here, up to 200, no two bytes are alike and none is
// zero. A swapped channel or a shifted entry therefore shows.
ByteArray Numbered(std::size_t size) {
    ByteArray bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i + 1);
    }
    return bytes;
}

// Works out the expected colour apart from the loader. For numbered bytes, entry 1 is made of
// bytes 3 to 5, which hold 4, 5 and 6, giving 0x040506. The caller must make sure that byte 3 * n
// + 2 exists.
Colour FromBytes(const ByteArray& b, std::size_t n) {
    return Colour{b[3 * n]} << 16 | Colour{b[3 * n + 1]} << 8 | b[3 * n + 2];
}

TEST(NesColoursTest, PaletteFileFillsTheTable) {
    const TempDir dir;
    const PaletteList list = QStringList{QStringLiteral("x.pal:X")};
    const auto load = [&](const ByteArray& bytes) {
        return LoadPaletteFile(list, dir.writeFile(QStringLiteral("x.pal"), bytes));
    };

    // A single set byte at the very start shows that red comes first.
    ByteArray red(kPaletteFileBytes, 0);
    red[0] = 0xFF;
    EXPECT_EQ(Rgb(load(red)[0]), 0xFF0000u);

    for (const Colour c : load(ByteArray(kPaletteFileBytes, 0))) {
        EXPECT_EQ(Rgb(c), 0u);
    }

    const ByteArray full = Numbered(kPaletteFileBytes);
    const NESColourTable fromFull = load(full);
    for (std::size_t n = 0; n < kNesColourCount; ++n) {
        EXPECT_EQ(Rgb(fromFull[n]), FromBytes(full, n)) << "entry " << n;
    }
    EXPECT_EQ(load(Numbered(200)), fromFull) << "bytes past 192 are ignored";
}

TEST(NesColoursTest, ShortPaletteFileEndsInBlack) {
    const TempDir dir;
    // 100 bytes make 33 whole colours, entries 0 to 32, and one byte over. That byte holds 100 and
    // becomes the red of entry 33, so its colour is 0x640000.
    const ByteArray bytes = Numbered(100);
    const NESColourTable colours =
        LoadPaletteFile(QStringList{}, dir.writeFile(QStringLiteral("short.pal"), bytes));
    for (std::size_t n = 0; n <= 32; ++n) {
        EXPECT_EQ(Rgb(colours[n]), FromBytes(bytes, n)) << "entry " << n;
    }
    EXPECT_EQ(Rgb(colours[33]), Colour{bytes[99]} << 16);
    for (std::size_t n = 34; n < kNesColourCount; ++n) {
        EXPECT_EQ(Rgb(colours[n]), 0u) << "entry " << n;
    }
}

TEST(NesColoursTest, BuiltInColoursWithoutListOrFile) {
    const TempDir dir;
    // The file is all black, so reading it in spite of the missing list would differ from the
    // built-in table.
    const QString existing = dir.writeFile(QStringLiteral("x.pal"), ByteArray(192, 0));
    EXPECT_EQ(LoadPaletteFile(std::nullopt, existing), LoadDefaultPalette());
    // Here the list names the file but the file does not exist.
    EXPECT_EQ(LoadPaletteFile(QStringList{QStringLiteral("y.pal:Y")},
                              dir.filePath(QStringLiteral("y.pal"))),
              LoadDefaultPalette());
}

TEST(NesColoursTest, ALinkLeadingOutOfThePalettesFolderIsNotFollowed) {
    const TempDir dir;
    // Lies beside the Palettes folder, not in it. Had the link been followed, the colours would be
    // 0x111111 instead of the built-in ones.
    const QString secret = dir.writeFile(QStringLiteral("secret"), ByteArray(192, 0x11));
    const QString real = dir.writeFile(QStringLiteral("Palettes/real.pal"), ByteArray(192, 0x22));
    const QString out = dir.filePath(QStringLiteral("Palettes/out.pal"));
    const QString in = dir.filePath(QStringLiteral("Palettes/in.pal"));
    if (!QFile::link(secret, out) || !QFile::link(QStringLiteral("real.pal"), in)) {
        GTEST_SKIP() << "symbolic links cannot be made here";
    }
    const PaletteList list =
        QStringList{QStringLiteral("out.pal:Out"), QStringLiteral("in.pal:In")};
    EXPECT_EQ(LoadPaletteFile(list, out), LoadDefaultPalette());
    // A link that stays within the folder gives the same table as the file it points to.
    EXPECT_EQ(LoadPaletteFile(list, in), LoadPaletteFile(list, real));
    EXPECT_EQ(LoadPaletteFile(list, in)[0], 0xFF222222u);
}

TEST(NesColoursTest, PaletteListLines) {
    struct Case {
        const char* name;
        const char* content;
        QStringList expected;
    };
    const QString a = QStringLiteral("a.pal:Alpha");
    const QString b = QStringLiteral("b.pal : Beta");
    // CR LF counts as one break, and a break at the end adds no entry. A blank line in between is
    // kept as an empty entry, so later entries keep their positions. Spaces around the colon stay
    // as written.
    const Case cases[] = {
        {"LF", "a.pal:Alpha\nb.pal : Beta\n", {a, b}},
        {"CR LF", "a.pal:Alpha\r\nb.pal : Beta\r\n", {a, b}},
        {"no final break", "a.pal:Alpha\nb.pal : Beta", {a, b}},
        {"CR alone", "a.pal:Alpha\rb.pal : Beta", {a, b}},
        {"blank line kept", "a.pal:Alpha\n\nb.pal : Beta\n", {a, QString(), b}},
        {"empty file", "", {}},
    };
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.writeText(QStringLiteral("pal.dat"), QString::fromUtf8(c.content));
        EXPECT_EQ(LoadPaletteList(path), PaletteList(c.expected));
    }
    // A missing list is told apart from an empty one: LoadPaletteFile still reads a file when the
    // list is empty, but not when there is none.
    EXPECT_EQ(LoadPaletteList(dir.filePath(QStringLiteral("absent.dat"))), std::nullopt);
}

TEST(NesColoursTest, LevelPalettesCopiedAsTheyStand) {
    // The filler differs from the expected bytes at both ends of the range, so a copy starting one
    // byte off fails. Values above 0x3F must come through unmasked.
    ByteArray rom(64, 0xAA);
    LevelPaletteBytes expected{};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        expected[k] = static_cast<std::uint8_t>(0x3E + 7 * k); // 0x3E, 0x45, ... up to 0xFB
        rom[5 + k] = expected[k];
    }
    EXPECT_EQ(LoadLevelPalettes(rom, 5), expected);
}

TEST(NesColoursTest, LevelPalettesOutsideImageReadAsZero) {
    // From offset 32, eight bytes remain in an image of 40, and the rest of the result stays zero.
    // A negative offset far before the image gives zeros throughout.
    const ByteArray rom(40, 0x21);
    LevelPaletteBytes expected{};
    for (std::size_t k = 0; k < 8; ++k) {
        expected[k] = 0x21;
    }
    EXPECT_EQ(LoadLevelPalettes(rom, 32), expected);
    EXPECT_EQ(LoadLevelPalettes(rom, -100), LevelPaletteBytes{});
}

} // namespace
} // namespace brickyard
