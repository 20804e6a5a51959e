/*
 * Fills a RomLayout from a parsed description. The overload taking a file name loads the file
 * under a size limit and passes it to the other, where a DescriptionReader fetches each value or
 * its default. The level count bounds the loop over the level sections, and each block's Normal
 * offset serves as the default for its other offsets, so both are read before what depends on
 * them. A hexadecimal value that cannot be parsed ends the whole read with an Error, whereas the
 * play settings and phase rules carry their complaints inside the layout.
 */
#include "core/rom/RomDescription.h"

#include <algorithm>

#include "core/Error.h"
#include "core/IntegerText.h"
#include "core/files/FileLimits.h"
#include "core/rom/LocalizedNames.h"
#include "core/rom/PlaySettings.h"

#include <QCoreApplication>

namespace brickyard {
namespace {

class DescriptionReader {
public:
    explicit DescriptionReader(const IniFile& ini) : ini_(ini) {}

    // The default is text and takes the same path as a written value, so it is hexadecimal too:
    // u"9010" gives 0x9010, which is 36880. The error quotes the text as found.
    std::int32_t hex(const QString& section, QStringView key, QStringView defaultText) const {
        const QString text = ini_.value(section, key).value_or(defaultText.toString());
        const auto value = ParseHexOffset(text);
        if (!value) {
            throw Error(QCoreApplication::translate("brickyard::Errors",
                                                    "'$%1' is not a valid integer value")
                            .arg(text));
        }
        return *value;
    }

    // A default given as a number reads back as the same number.
    std::int32_t hex(const QString& section, QStringView key, std::int32_t fallback) const {
        return hex(section, key, hexText(fallback));
    }

    std::uint8_t hexByte(const QString& section, QStringView key) const {
        // Only the low byte is kept and a larger value is not refused: 1FF reads as FF.
        return static_cast<std::uint8_t>(hex(section, key, u"0") & 0xFF);
    }

    // The value as written, unless it is the number's decimal spelling.
    QString textUnlessPlain(const QString& section, QStringView key, std::int32_t number) const {
        // With the number 7, "7" gives an empty text and "007" gives "007". A missing key gives an
        // empty text as well.
        const QString text = ini_.value(section, key).value_or(QString());
        return text == QString::number(number) ? QString() : text;
    }

    std::int32_t integer(const QString& section, QStringView key, std::int32_t fallback) const {
        const auto text = ini_.value(section, key);
        return text ? IntegerOr(*text, fallback) : fallback;
    }

private:
    static QString hexText(std::int32_t value) {
        // Four digits is a minimum, not a limit: 0x1A becomes "001a" and 0x12345 keeps all five
        // digits. The unsigned cast spells a negative number as its bit pattern, -1 as "ffffffff",
        // with no minus sign.
        return QStringLiteral("%1").arg(static_cast<std::uint32_t>(value), 4, 16, QChar(u'0'));
    }

    // Held by reference: the IniFile must outlive the reader.
    const IniFile& ini_;
};

// The block's Name[language] keys; an empty one names nothing.
LocalizedTexts LocalizedNamesOf(const IniFile& description, const QString& section) {
    LocalizedTexts names;
    for (const QString& key : description.keys(section)) {
        if (const std::optional<QString> language = LocalizedKeyLanguage(key, u"Name")) {
            // White space is collapsed before the cut, so padding does not use up the length
            // limit, and a name of blanks alone ends up empty and is skipped.
            const QString name = description.value(section, key)
                                     .value_or(QString())
                                     .simplified()
                                     .left(kMaxBlockNameLength);
            if (!name.isEmpty()) {
                names.insert(*language, name);
            }
        }
    }
    return names;
}

} // namespace

RomLayout ReadROMDescription(const QString& fileName) {
    // The limit applies to loading only. A caller that passes an IniFile to the other overload has
    // to bound its size itself.
    return ReadROMDescription(IniFile::Load(fileName, kMaxDescriptionBytes));
}

RomLayout ReadROMDescription(const IniFile& description) {
    RomLayout layout;
    const DescriptionReader read(description);
    const QString general = QStringLiteral("General");

    layout.NumberOfLevels = read.integer(general, u"NumberOfLevels", 0);
    layout.NumberOfLevelsText =
        read.textUnlessPlain(general, u"NumberOfLevels", layout.NumberOfLevels);
    // LevelOffsets has kMaxLevels entries, so the loop must stop there, while NumberOfLevels keeps
    // the number as read. With 250 the layout says 250 and 100 sections are read. A negative
    // number runs the loop zero times.
    const int levelsToRead = std::min(layout.NumberOfLevels, kMaxLevels);
    for (int n = 0; n < levelsToRead; ++n) {
        // Sections count from Level0, and a missing one leaves its offset at 0.
        layout.LevelOffsets[static_cast<std::size_t>(n)] =
            read.hex(QStringLiteral("Level%1").arg(n), u"Offset", u"0");
    }
    layout.LevelPaletteOffset = read.hex(QStringLiteral("Palette"), u"LevelPalette", u"0");
    const QString patternTable = QStringLiteral("PatternTable");
    layout.PatternTableStart = read.hex(patternTable, u"PatternTableStart", u"9010");
    layout.SpritePatternTable = read.hex(patternTable, u"SpritePatternTable", u"8010");
    layout.StartingLivesOffset = read.hex(general, u"StartingLives", u"8010");

    for (int t = 0; t < kBlockTypes; ++t) {
        const QString section = QStringLiteral("Block%1").arg(t);
        BlockDefinition& block = layout.BlockTable[static_cast<std::size_t>(t)];
        // Must come before the other offsets, which fall back to it: with Normal=1A20 and no
        // LadderAbove key, LadderAbove is 0x1A20 as well.
        block.Normal = read.hex(section, u"Normal", u"0");
        block.LadderBelow = read.hex(section, u"LadderBelow", block.Normal);
        block.LadderBelowByte1 = read.hexByte(section, u"LadderBelowByte1");
        block.LadderBelowByte2 = read.hexByte(section, u"LadderBelowByte2");
        // Any number other than 0 turns this on.
        block.UseWholeTSABelow = read.integer(section, u"UseWholeTSABelow", 0) != 0;
        block.LadderAboveBelow = read.hex(section, u"LadderAboveBelow", block.Normal);
        block.LadderAbove = read.hex(section, u"LadderAbove", block.Normal);
        block.Palette = read.hexByte(section, u"Palette");
        block.CharacterOverlay = read.hex(section, u"CharacterOverlay", block.Normal);
        // Goes through integer, not hexByte as Palette does, so the two keys are not written in
        // the same notation: 10 in Palette is 16. Here too only the low byte stays, so the number
        // 300 becomes 44.
        block.CharacterPal =
            static_cast<std::uint8_t>(read.integer(section, u"CharacterPal", 0) & 0xFF);
        // Same cleaning and same limit as the localized names, but an empty result is stored,
        // meaning that the block has no name.
        block.Name = description.value(section, u"Name")
                         .value_or(QString())
                         .simplified()
                         .left(kMaxBlockNameLength);
        block.LocalizedNames = LocalizedNamesOf(description, section);
    }
    // Both readers get the same parsed description and look up their own keys, so their order does
    // not matter.
    layout.Play = ReadPlaySettings(description);
    layout.Rules = ReadPhaseRules(description);
    return layout;
}

} // namespace brickyard
