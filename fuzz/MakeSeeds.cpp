// Writes the seed corpora of the fuzz targets into a folder, one subfolder
// per target (fuzz/corpus holds its output). Every seed is made here from our
// own small image and our own writers; none comes from a game image.
//
// Usage: fuzz_make_seeds <folder>

#include <algorithm>
#include <cstdio>
#include <utility>

#include <QDir>
#include <QTemporaryDir>

#include "FuzzSupport.h"
#include "core/Error.h"
#include "core/editing/GridRegion.h"
#include "core/exchange/LevelDataFile.h"
#include "core/exchange/SaveState.h"
#include "core/history/RecoveryFile.h"
#include "core/history/RestorePointStore.h"
#include "core/patch/BpsPatch.h"
#include "core/patch/IpsPatch.h"
#include "core/settings/Settings.h"
#include "support/FceuxStateBuilder.h"

using namespace brickyard;

namespace {

// Set by main before the first seed is made; Seed puts every corpus folder below it.
QString g_root;

// Returns a view, not a copy: the byte array has to live until the bytes are written, which is why
// callers keep the encoded text in a named variable.
std::span<const std::uint8_t> Utf8Bytes(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()),
            static_cast<std::size_t>(bytes.size())};
}

void Seed(const char* target, const char* name, std::span<const std::uint8_t> bytes) {
    const QString folder = g_root + u'/' + QLatin1String(target);
    // mkpath also succeeds for a folder that exists, so several seeds can share a target and a
    // second run overwrites files of the same name. Other files in the folder stay.
    fuzz::Require(QDir().mkpath(folder), "cannot make a corpus folder");
    fuzz::WriteFileBytes(folder + u'/' + QLatin1String(name), bytes);
}

void SeedText(const char* target, const char* name, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    Seed(target, name, Utf8Bytes(utf8));
}

void DescriptionSeeds() {
    SeedText("description", "small-image.ini", fuzz::MakeSmallImage(3).description);
    SeedText("description", "defaults-only.ini", QStringLiteral("[General]\nNumberOfLevels=1\n"));
    // The offsets are the first two phases of the small image, 0x1F0 = 496 and 0x220 = 544.
    // Lower-case names and blanks around the equals sign vary the spelling, and 1FF and 300 are
    // too large for one byte.
    SeedText("description", "normal-only-block.ini",
             QStringLiteral("[general]\nnumberoflevels=0x2\n[level0]\noffset=1F0\n"
                            "[Level1]\nOffset = 220\n[Block5]\nNormal=ABCD\nPalette=1FF\n"
                            "CharacterPal=300\nUseWholeTSABelow=2\n"));
    // One value that is no number, one with a dollar sign, one with 0x and one that is empty, so
    // the fuzzer starts from each form.
    SeedText("description", "malformed-hex.ini",
             QStringLiteral("[General]\nNumberOfLevels=abc\nStartingLives=$4C3\n"
                            "[Palette]\nLevelPalette=\n[Level0]\nOffset=0x4C3\n"));
    // The offsets sit at the edges of 32 bits: all bits set, the sign bit alone, and the largest
    // signed value. The line breaks are CR LF here.
    SeedText("description", "too-many-phases.ini",
             QStringLiteral(
                 "; comment\r\n[General]\r\nNumberOfLevels=101\r\n"
                 "[PatternTable]\r\nPatternTableStart=FFFFFFFF\r\n"
                 "SpritePatternTable=80000000\r\n[Block14]\r\nCharacterOverlay=7FFFFFFF\r\n"));
}

void SettingsSeeds() {
    QTemporaryDir program;
    fuzz::Require(program.isValid(), "cannot make a temporary folder");
    const QString file = program.filePath(QStringLiteral("options.ini"));
    Settings settings(file, program.path());
    settings.setDefaults();
    settings.save();
    // Read back only after save has written it, and before the temporary folder goes away at the
    // end of this function.
    Seed("settings", "created-from-nothing.ini", fuzz::ReadFileBytes(file));

    // Holds a section and a key of no setting, which a save has to keep, a colour of 260 that is
    // beyond a byte, and a path with blanks at both ends.
    SeedText("settings", "kept-sections.ini",
             QStringLiteral("; our comment\n[Window]\nLeft=10\n\n[options]\ngridlinecolour=260\n"
                            "EnableGridlinesDef=yes\nPalette=2\nExtra=1\n[General]\n"
                            "LastROMLoaded=  /home/user/My Games/wrecking crew.nes  \n"));
    SeedText("settings", "hex-values.ini",
             QStringLiteral("[Options]\r\nGridlineColour=$15\r\nEnableGridlinesDef=0x0\r\n"
                            "Palette=-1\r\n[General]\r\nLastROMLoaded=C:\\Games\\wc.nes\r\n"));
    // The section and its Palette key come twice with different values, so the reader has to
    // settle on one.
    SeedText("settings", "palette-lines.ini",
             QStringLiteral("[Options]\nPalette=3\n[Options]\nPalette=1\nGridlineColour=-1\n"
                            "[General]\nLastROMLoaded=\n"));
}

void PaletteSeeds() {
    // The four lines are a plain entry, one with blanks around the name, one with no name and one
    // with no colon.
    SeedText(
        "palettes", "list.dat",
        QStringLiteral("ours.pal:Our colours\r\n  ours.pal  : blanks\n:no file\nmissing.pal\n"));
    SeedText("palettes", "list-no-break.dat", QStringLiteral("pal.dat:this very file"));
    ByteArray palette(kPaletteFileBytes);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // The values wrap at a byte: entry 85 is 255 and entry 86 is 2.
        palette[i] = static_cast<std::uint8_t>(i * 3);
    }
    Seed("palettes", "full.pal", palette);
    // The cut needs a full palette of at least 100 bytes, since first does not check its count.
    Seed("palettes", "short.pal", std::span(palette).first(100));
}

void LevelDataSeeds() {
    const fuzz::SmallImage image = fuzz::MakeSmallImage(2);
    // A view of the second phase, at 544; it stays valid because the image is held in this
    // function.
    const auto phase = std::span(image.rom).subspan(
        static_cast<std::size_t>(image.layout.LevelOffsets[1]), kLevelBytes);
    const ByteArray file = EncodeLevelData(ConstPackedLevel(phase.data(), kLevelBytes));
    Seed("level_data", "exported.wcd", file);
    // The cuts leave 6, 16 and 3 bytes of one well-formed file, so each ends before the 48 level
    // bytes are complete.
    Seed("level_data", "signature-only.wcd", std::span(file).first(6));
    Seed("level_data", "ten-data-bytes.wcd", std::span(file).first(16));
    Seed("level_data", "short-header.wcd", std::span(file).first(3));
    ByteArray longer = file;
    longer.insert(longer.end(), 10, 0x42);
    // This seed departs from the good file twice: ten bytes too many at the end and another sixth
    // byte.
    longer[5] = 'a';
    Seed("level_data", "bad-sixth-byte.wcd", longer);
}

void SaveStateSeeds() {
    // Designer levels at their offsets, the rest a plain pattern.
    ByteArray state(1860);
    for (std::size_t i = 0; i < state.size(); ++i) {
        // The remainder gives 0 to 250 and starts again, so the pattern does not line up with
        // 256-byte pages.
        state[i] = static_cast<std::uint8_t>(i % 251);
    }
    // The state must reach 48 bytes past the largest offset, because these writes are not checked.
    // The levels repeat 0x51, 0x52, 0x53, which tells them from the rising pattern around them.
    for (const std::int32_t offset : DesignerLevelOffsets) {
        for (int k = 0; k < kLevelBytes; ++k) {
            state[static_cast<std::size_t>(offset + k)] = static_cast<std::uint8_t>(0x51 + k % 3);
        }
    }
    Seed("save_state", "all-four.fcs", state);
    // The fuzz target counts a level as present only if all its 48 bytes fit, so the length of the
    // cut alone decides which levels can be exported.
    Seed("save_state", "two-levels.fcs", std::span(state).first(1700));
    Seed("save_state", "too-short.fcs", std::span(state).first(1027));
}

void FceuxStateSeeds() {
    // The CPU section as FCEUX 2.6 writes it, a PPU section and the mapper's
    // RAM; each seed also serves as a body the fuzzer wraps itself.
    ByteArray ram = fixtures::NumberedRam();
    // Chunks are simply laid end to end, the one-byte registers first and the RAM last, and the
    // whole is then wrapped as section 1.
    ByteArray cpu;
    for (const char* name : {"PC", "A", "X", "Y", "S", "P", "DB"}) {
        const ByteArray chunk = fixtures::FceuxChunk(name, {0x24});
        cpu.insert(cpu.end(), chunk.begin(), chunk.end());
    }
    const ByteArray ramChunk = fixtures::FceuxChunk("RAM", ram);
    cpu.insert(cpu.end(), ramChunk.begin(), ramChunk.end());
    ByteArray body = fixtures::FceuxSection(1, cpu);
    for (const ByteArray& section :
         {fixtures::FceuxSection(3, fixtures::FceuxChunk("PPUR", {0, 0, 0, 0})),
          fixtures::FceuxSection(16, fixtures::FceuxChunk("WRAM", ByteArray(64, 0x66)))}) {
        body.insert(body.end(), section.begin(), section.end());
    }
    // Both files wrap the same body, so they differ only in how it is packed.
    Seed("fceux_state", "stored.fc0", fixtures::FceuxStateFile(body, fixtures::FceuxBody::Stored));
    Seed("fceux_state", "compressed.fc1",
         fixtures::FceuxStateFile(body, fixtures::FceuxBody::Compressed));
    Seed("fceux_state", "body.bin", body);
    // The smallest body of the set: section 1 with nothing but the RAM chunk.
    Seed("fceux_state", "ram-only-body.bin", fixtures::FceuxSection(1, ramChunk));
}

// A small image and a copy with a phase copied, a run and bytes added.
std::pair<ByteArray, ByteArray> PatchPair() {
    const ByteArray source = fuzz::MakeSmallImage(3).rom;
    ByteArray target = source;
    // Taken from the source and not from the target being changed. Both ranges lie in the pattern
    // table, offsets 16 to 271, so it is tile bytes that are copied, as many as a phase has.
    std::copy_n(source.begin() + 0x20, kLevelBytes, target.begin() + 0x80);
    std::fill_n(target.begin() + 0x100, 40, 0xEA);
    // The source has 640 bytes, so the target ends at 645 and a patch has to lengthen the file.
    target.insert(target.end(), {1, 2, 3, 4, 5});
    return {source, target};
}

void PatchSeeds() {
    const auto [source, target] = PatchPair();
    // Half of 645 is 322 bytes, so the patches made for it have to shorten the file. It is a view
    // into target.
    const auto shorter = std::span(target).first(target.size() / 2);
    Seed("ips_patch", "edits.bin", fuzz::JoinPatchInput(source, CreateIpsPatch(source, target)));
    Seed("ips_patch", "cut.bin", fuzz::JoinPatchInput(source, CreateIpsPatch(source, shorter)));
    // The second part is a whole image where a patch belongs, which gives the fuzzer input that no
    // patch writer made.
    Seed("ips_patch", "two-files.bin", fuzz::JoinPatchInput(source, target));
    Seed("bps_patch", "edits.bin", fuzz::JoinPatchInput(source, CreateBpsPatch(source, target)));
    Seed("bps_patch", "cut.bin", fuzz::JoinPatchInput(source, CreateBpsPatch(source, shorter)));
    // With an empty source the framing is two zero bytes followed by the patch.
    Seed("bps_patch", "from-nothing.bin", fuzz::JoinPatchInput({}, CreateBpsPatch({}, target)));
    Seed("bps_patch", "two-files.bin", fuzz::JoinPatchInput(source, target));
}

void HistorySeeds() {
    // A store of two points made by the store itself.
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("image.nes"));
    const fuzz::SmallImage small = fuzz::MakeSmallImage(3);
    ByteArray bytes = small.rom;
    fuzz::WriteFileBytes(image, bytes);
    RestorePointStore store(dir.filePath(QStringLiteral("user")), image);
    for (int k = 0; k < 2; ++k) {
        // Each round flips bits in one more byte of the second phase, at 544 and then 545, so the
        // two points record different images.
        bytes[static_cast<std::size_t>(small.layout.LevelOffsets[1] + k)] ^= 0x5A;
        // The store gets the new bytes while the image file still holds the old ones; the file is
        // brought up to date only afterwards, ready for the next round.
        store.record(bytes, QStringLiteral("save"), &small.layout);
        fuzz::WriteFileBytes(image, bytes);
    }
    const RestorePointIndex index = store.index();
    const ByteArray indexBytes = fuzz::ReadFileBytes(store.indexPath());
    // A point's patch is named after its id, not its place in the index, so the index is read
    // first to find the file.
    const ByteArray newest = fuzz::ReadFileBytes(
        store.folder() + QStringLiteral("/%1.bps").arg(index.points.first().id));
    Seed("restore_points", "two-points.bin", fuzz::JoinPatchInput(indexBytes, newest));
    Seed("restore_points", "index-only.bin", fuzz::JoinPatchInput(indexBytes, {}));

    // The content id is that of the untouched image while the bytes are the edited ones; small.rom
    // did not change because the edits went to a copy.
    RecoveryData data{image, 1, ContentIdOf(small.rom), bytes};
    Seed("recovery", "small.bin", EncodeRecoveryData(data));
    // Only the image bytes are emptied; the path, the number and the content id stay as in the
    // first seed.
    data.bytes.clear();
    Seed("recovery", "empty-image.bin", EncodeRecoveryData(data));
}

void OpenSeeds() {
    // The images have 544, 640 and 1072 bytes, which is 496 plus 48 for each phase.
    for (const int phases : {1, 3, 12}) {
        const fuzz::SmallImage image = fuzz::MakeSmallImage(phases);
        const QByteArray text = image.description.toUtf8();
        const QByteArray name = QStringLiteral("small-%1-phases.bin").arg(phases).toLatin1();
        // Text and name need variables of their own, since only pointers into them are passed on.
        Seed("open", name.constData(), fuzz::JoinOpenInput(Utf8Bytes(text), image.rom));
    }
    // The same image cut short, so that the check refuses it.
    const fuzz::SmallImage image = fuzz::MakeSmallImage(3);
    const QByteArray text = image.description.toUtf8();
    // 620 bytes remain, but the last phase runs from 592 to 640, so the description names bytes
    // the image no longer has.
    Seed("open", "cut-short.bin",
         fuzz::JoinOpenInput(Utf8Bytes(text), std::span(image.rom).first(image.rom.size() - 20)));
}

void RegionTextSeeds() {
    // The size is columns by rows: 3x2 is followed by two lines of three hexadecimal digits, one
    // per block.
    SeedText("region_text", "three-by-two.txt", QStringLiteral("Brickyard region 3x2:\n012\nCDE"));
    SeedText("region_text", "whole-phase.txt",
             QStringLiteral("Brickyard region 12x8:\n") +
                 QStringList(8, QStringLiteral("0123456789AB")).join(u'\n'));
    // Text as it may look after pasting: an empty line first, blanks around both lines, CR LF
    // breaks and a lower-case digit.
    SeedText("region_text", "from-a-chat.txt",
             QStringLiteral("\r\n  Brickyard region 1x1:  \r\n f \r\n"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Has to come before the builders, which all write through Seed. They do not depend on one
    // another's files, so their order is free.
    g_root = QString::fromLocal8Bit(argv[1]);
    try {
        DescriptionSeeds();
        SettingsSeeds();
        PaletteSeeds();
        LevelDataSeeds();
        SaveStateSeeds();
        FceuxStateSeeds();
        PatchSeeds();
        OpenSeeds();
        RegionTextSeeds();
        HistorySeeds();
    } catch (const Error& error) {
        // An Error ends the run with status 1 and leaves the seeds already written in place; a
        // failed Require aborts and never gets here.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
