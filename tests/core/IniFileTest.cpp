/*
 * Pins down how IniFile reads, changes and writes settings text. A table of small texts covers the
 * reading rules, one lookup each. The tests after it compare whole written texts, since order,
 * spelling and blank lines matter there as much as values. Larger texts repeat the rules for many
 * sections and many keys, and others go through a file on disk. The last test checks
 * CaseInsensitiveHash, which has to agree with the rule that names match without regard to case.
 */
#include "core/rom/IniFile.h"

#include <optional>

#include <QSet>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileLimits.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

// One text and one lookup in it. A null expected value means the lookup finds nothing, which
// differs from an empty string: "k=" is a key that is present with an empty value.
struct ReadCase {
    const char* name;
    const char16_t* text;
    const char16_t* section;
    const char16_t* key;
    const char16_t* expected; // nullptr: no such key
};

// Two rules for repeats meet in the table. Within a section a later key replaces the earlier
// value, but a later section of the same name replaces the whole earlier one. So in "[S] k=1 m=2
// [T] [s] k=3" the key k gives 3 and m gives nothing, though m was never written again.
TEST(IniFileTest, ReadsByTheFileRules) {
    const ReadCase cases[] = {
        {"plain", u"[S]\nk=v\n", u"S", u"k", u"v"},
        {"blanks around key, value and line dropped", u"[S]\n  k  =  a b  \n", u"S", u"k", u"a b"},
        {"tabs trimmed like blanks", u"\t[S]\t\n\tk\t=\tv\t\n", u"S", u"k", u"v"},
        {"blanks inside the brackets dropped", u"[ S ]\nk=v\n", u"S", u"k", u"v"},
        {"value may hold '='", u"[S]\nk=a=b\n", u"S", u"k", u"a=b"},
        {"empty value is present", u"[S]\nk=\n", u"S", u"k", u""},
        {"';' line is a comment", u"[S]\n;k=v\n", u"S", u"k", nullptr},
        {"indented ';' line is a comment", u"[S]\n   ;k=v\n", u"S", u"k", nullptr},
        {"';' inside a value is kept", u"[S]\nk=v;w\n", u"S", u"k", u"v;w"},
        {"section name in another case", u"[Level3]\nOffset=1\n", u"level3", u"Offset", u"1"},
        {"key name in another case", u"[Level3]\nOffset=1\n", u"Level3", u"OFFSET", u"1"},
        {"lines before the first section ignored", u"k=v\n[S]\n", u"S", u"k", nullptr},
        {"line without '=' ignored", u"[S]\nk\nk2=v\n", u"S", u"k", nullptr},
        {"last of a repeated key wins", u"[S]\nk=1\nK=2\n", u"S", u"k", u"2"},
        {"repeated section: last value wins", u"[S]\nk=1\n[T]\nk=x\n[s]\nk=3\n", u"S", u"k", u"3"},
        {"repeated section: a key only in an earlier copy is not read",
         u"[S]\nk=1\nm=2\n[T]\n[s]\nk=3\n", u"S", u"m", nullptr},
        {"repeated empty section: nothing of the earlier copy is read", u"[S]\nk=1\n[S]\n", u"S",
         u"k", nullptr},
        {"names that differ only in case: fold of each character",
         u"[\u00C4rger]\n\u00C9T\u00C9=1\n", u"\u00E4RGER", u"\u00E9t\u00E9", u"1"},
        {"CR LF lines", u"[S]\r\nk=1\r\nm=2\r\n", u"S", u"k", u"1"},
        {"CR LF last line", u"[S]\r\nk=1\r\nm=2\r\n", u"S", u"m", u"2"},
        {"LF lines", u"[S]\nk=1\nm=2", u"S", u"m", u"2"},
        {"missing key", u"[S]\nk=1\n", u"S", u"m", nullptr},
        {"missing section", u"[S]\nk=1\n", u"T", u"k", nullptr},
        {"key of another section", u"[S]\nk=1\n[T]\n", u"T", u"k", nullptr},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IniFile ini = IniFile::FromText(QString::fromUtf16(c.text));
        // Keeps "no such key" apart from "empty value" in the comparison below, which plain
        // strings could not do.
        const std::optional<QString> expected =
            c.expected ? std::optional(QString::fromUtf16(c.expected)) : std::nullopt;
        EXPECT_EQ(ini.value(QString::fromUtf16(c.section), QString::fromUtf16(c.key)), expected);
    }
}

// The source text has comments, an indented key and a blank line of its own. None of them survive:
// the text is written afresh from sections, keys and values.
TEST(IniFileTest, WritesSectionsInOrderWithoutComments) {
    IniFile ini = IniFile::FromText(u"; heading\n[Options]\n  Grid = 4 \n\n"
                                    u"; note\n[General]\nLast=a.nes\n");
    // Finds [Options] despite the other case. The new key goes to the end of that section, not to
    // the end of the file.
    ini.setValue(u"options", u"Palette", QStringLiteral("2"));
    // Changes the value where it stands and keeps the spelling first read, so the text still says
    // Grid.
    ini.setValue(u"OPTIONS", u"grid", QStringLiteral("7"));
    // A section not there yet is added after the last one.
    ini.setValue(u"Extra", u"Key", QStringLiteral("x"));

    // A blank line follows each section, the last one included.
    EXPECT_EQ(ini.toText(u"\n"), QStringLiteral("[Options]\nGrid=7\nPalette=2\n\n"
                                                "[General]\nLast=a.nes\n\n"
                                                "[Extra]\nKey=x\n\n"));
    // The given line end is used throughout, for the blank lines as well.
    EXPECT_EQ(ini.toText(u"\r\n"), QStringLiteral("[Options]\r\nGrid=7\r\nPalette=2\r\n\r\n"
                                                  "[General]\r\nLast=a.nes\r\n\r\n"
                                                  "[Extra]\r\nKey=x\r\n\r\n"));
}

// The last copy supplies the keys, but the place and the spelling of the name come from the first:
// [A] stays ahead of [B] and is not written as [a].
TEST(IniFileTest, RepeatedSectionKeepsItsFirstPlace) {
    const IniFile ini = IniFile::FromText(u"[A]\nk=1\n[B]\nm=2\n[a]\nk=3\nn=4\n");
    EXPECT_EQ(ini.toText(u"\n"), QStringLiteral("[A]\nk=3\nn=4\n\n[B]\nm=2\n\n"));
}

TEST(IniFileTest, RepeatedSectionWritesOnlyItsLastCopy) {
    IniFile ini = IniFile::FromText(u"[A]\nold=1\nk=1\n[B]\nm=2\n[a]\nk=3\n");
    // Joins the keys of the last copy. The earlier copy's key "old" must not come back when the
    // section is changed.
    ini.setValue(u"A", u"new", QStringLiteral("5"));
    EXPECT_EQ(ini.toText(u"\n"), QStringLiteral("[A]\nk=3\nnew=5\n\n[B]\nm=2\n\n"));
}

TEST(IniFileTest, ManySectionsKeepTheirOrderAndValues) {
    QString text;
    constexpr int kSections = 5000;
    for (int n = 0; n < kSections; ++n) {
        // One arg() fills every %1, so section 7 reads [Section7], Key=7, key7=x.
        text += QStringLiteral("[Section%1]\nKey=%1\nkey%1=x\n").arg(n);
    }
    const IniFile ini = IniFile::FromText(text);
    for (const int n : {0, 1, kSections / 2, kSections - 1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ini.value(QStringLiteral("section%1").arg(n), u"KEY"), QString::number(n));
        EXPECT_EQ(ini.value(QStringLiteral("Section%1").arg(n), QStringLiteral("KEY%1").arg(n)),
                  QStringLiteral("x"));
    }
    // Numbering starts at 0, so this name is one past the last section.
    EXPECT_EQ(ini.value(QStringLiteral("Section%1").arg(kSections), u"Key"), std::nullopt);
    // Each section's last line, and no other, ends in "=x", so this adds just the blank line that
    // toText puts after a section. It changes the text in place, which is harmless as the file was
    // read from it above.
    EXPECT_EQ(ini.toText(u"\n"), text.replace(QStringLiteral("=x\n"), QStringLiteral("=x\n\n")));
}

// Sections of many keys are searched another way than small ones; the
// rules are the same for both, and for a section that grows from one to the
// other or is repeated.
TEST(IniFileTest, SectionsOfManyKeysReadByTheSameRules) {
    // Sizes just below, at and above 16, one tiny and one larger. Each section grows by 20 keys
    // further down, so the smallest goes from 1 to 21 and is searched at both sizes.
    for (const int keys : {1, 15, 16, 17, 40}) {
        SCOPED_TRACE(keys);
        QString text = QStringLiteral("[Big]\n");
        for (int k = 0; k < keys; ++k) {
            text += QStringLiteral("Key%1=%1\n").arg(k);
        }
        // Every key again in another case, after all were read once.
        for (int k = 0; k < keys; ++k) {
            // These replace the values but not the names or places: the written text below still
            // says Key1, now with again1.
            text += QStringLiteral("KEY%1=again%1\n").arg(k);
        }
        IniFile ini = IniFile::FromText(text);
        for (int k = 0; k < keys; ++k) {
            EXPECT_EQ(ini.value(u"big", QStringLiteral("key%1").arg(k)),
                      QStringLiteral("again%1").arg(k));
        }
        // Keys run from 0 to keys - 1, so this one is absent until the loop below sets it.
        EXPECT_EQ(ini.value(u"Big", QStringLiteral("Key%1").arg(keys)), std::nullopt);

        // Grown by setValue past the size where the search changes.
        for (int k = keys; k < keys + 20; ++k) {
            ini.setValue(u"BIG", QStringLiteral("Key%1").arg(k), QStringLiteral("set%1").arg(k));
        }
        // Changes the very first key after the growth, which shows that keys from before it are
        // still found and not added a second time.
        ini.setValue(u"big", u"KEY0", QStringLiteral("first"));
        EXPECT_EQ(ini.value(u"Big", u"key0"), QStringLiteral("first"));
        EXPECT_EQ(ini.value(u"Big", QStringLiteral("key%1").arg(keys + 19)),
                  QStringLiteral("set%1").arg(keys + 19));
        QString expected = QStringLiteral("[Big]\nKey0=first\n");
        // Starts at 1 because Key0 is already in the expected text with its changed value. With a
        // single key this loop adds nothing.
        for (int k = 1; k < keys; ++k) {
            expected += QStringLiteral("Key%1=again%1\n").arg(k);
        }
        for (int k = keys; k < keys + 20; ++k) {
            expected += QStringLiteral("Key%1=set%1\n").arg(k);
        }
        EXPECT_EQ(ini.toText(u"\n"), expected + u'\n');

        // Repeated: only the last copy's keys remain.
        const IniFile repeated = IniFile::FromText(text + QStringLiteral("[BIG]\nOnly=1\n"));
        EXPECT_EQ(repeated.value(u"Big", u"Only"), QStringLiteral("1"));
        EXPECT_EQ(repeated.value(u"Big", u"Key0"), std::nullopt);
        EXPECT_EQ(repeated.toText(u"\n"), QStringLiteral("[Big]\nOnly=1\n\n"));
    }
}

TEST(IniFileTest, SaveAndLoadRoundTrip) {
    const fixtures::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("options.ini"));
    IniFile ini;
    ini.setValue(u"Options", u"GridlineColour", QStringLiteral("4"));
    // A value with a blank and a letter outside ASCII, so a wrong encoding on either the way out
    // or the way in would show.
    ini.setValue(u"General", u"LastROMLoaded", QStringLiteral("/tmp/ä b.nes"));
    ini.save(path);

    const IniFile loaded = IniFile::Load(path, kMaxSettingsBytes);
    EXPECT_EQ(loaded.value(u"General", u"LastROMLoaded"), QStringLiteral("/tmp/ä b.nes"));
    // Compares order and spelling too, and does so whatever line end the file on disk has.
    EXPECT_EQ(loaded.toText(u"\n"), ini.toText(u"\n"));
}

// A missing file is no error: the result has no sections, and its text is empty without even a
// line end.
TEST(IniFileTest, MissingFileLoadsEmpty) {
    const fixtures::TempDir dir;
    const IniFile ini =
        IniFile::Load(dir.filePath(QStringLiteral("absent.ini")), kMaxSettingsBytes);
    EXPECT_EQ(ini.toText(u"\n"), QString());
}

// Saving does not create the folders of the path. The failure is thrown, so a caller has to expect
// it even for an empty file.
TEST(IniFileTest, SaveIntoMissingFolderFails) {
    const fixtures::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/options.ini"));
    EXPECT_THROW(IniFile().save(path), Error);
}

TEST(IniFileTest, NameHashSpreadsNamesThatShareTheirLowBits) {
    // Two-character names whose characters all end in the same byte (and
    // have no case): a hash that left a table's bucket bits to the low bits
    // of the characters would put them all in one bucket, and reading a
    // file of such names would take time in the square of its size.
    QSet<std::size_t> buckets;
    // 64 times 64 gives 4096 names for 256 buckets, 16 to a bucket on average. Nearly every bucket
    // should then be hit, and asking for 240 leaves a little room for chance. The fixed seed gives
    // the same outcome on each run.
    for (char16_t first = 0; first < 64; ++first) {
        for (char16_t second = 0; second < 64; ++second) {
            const QChar name[] = {QChar(char16_t(0x4E00 + (first << 8))),
                                  QChar(char16_t(0x4E00 + (second << 8)))};
            buckets.insert(CaseInsensitiveHash(QStringView(name, 2), 0x5eed) & 0xFF);
        }
    }
    EXPECT_GE(buckets.size(), 240);
    // Names equal without regard to case hash alike.
    EXPECT_EQ(CaseInsensitiveHash(u"Level\u00C9Data", 7),
              CaseInsensitiveHash(u"lEVEL\u00E9dATA", 7));
    // The seed takes part in the hash, so hashes can be compared only when made with the same one.
    EXPECT_NE(CaseInsensitiveHash(u"Level", 7), CaseInsensitiveHash(u"Level", 8));
}

} // namespace
} // namespace brickyard
