// The settings file: any bytes as options.ini are read, written and read
// again. The four settings must come back as they were, and writing must keep
// everything else the file holds.
//
// A LastROMLoaded that begins or ends with blanks or holds a line break
// cannot be written as one INI value: such a value must not change the other
// settings when the file is read back (a line break would otherwise start
// lines of its own); it comes back as its first line, trimmed.

#include <cstdio>
#include <memory>

#include <QDir>

#include "FuzzSupport.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/rom/IniFile.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

using namespace brickyard;

namespace {

// The program folder: a palette list whose lines name a palette that exists,
// one that does not, no file at all, and one with blanks around the name, so
// every way of resolving Palette= is reached.
const QString& ProgramDir() {
    static const QString dir = [] {
        const QString path = fuzz::ScratchPath(QStringLiteral("program"));
        fuzz::Require(QDir().mkpath(PalettesFolder(path)), "cannot make the Palettes folder");
        const QByteArray list = "ours.pal:Our colours\r\n"
                                "missing.pal:A palette that is not there\n"
                                ":No file\n"
                                "  ours.pal  : The same, with blanks\n";
        fuzz::WriteFileBytes(PaletteListPath(path),
                             {reinterpret_cast<const std::uint8_t*>(list.data()),
                              static_cast<std::size_t>(list.size())});
        ByteArray palette(kPaletteFileBytes);
        for (std::size_t i = 0; i < palette.size(); ++i) {
            palette[i] = static_cast<std::uint8_t>(i * 37 + 11);
        }
        fuzz::WriteFileBytes(PalettesFolder(path) + QStringLiteral("ours.pal"), palette);
        return path;
    }();
    return dir;
}

std::unique_ptr<Settings> Load(const QString& file) {
    auto settings = std::make_unique<Settings>(file, ProgramDir());
    try {
        settings->load();
    } catch (const Error& error) {
        // Our files are always readable, so nothing here may fail.
        std::fprintf(stderr, "%s\n", error.what());
        fuzz::Fail("reading a readable settings file failed");
    }
    return settings;
}

// The settings' values, written to the file.
void Save(const Settings& settings, const QString& file) {
    Settings copy(file, ProgramDir());
    copy.setGridlineColour(settings.gridlineColour());
    copy.setEnableGridlinesByDefault(settings.enableGridlinesByDefault());
    copy.setPaletteIndex(settings.paletteIndex());
    copy.setLastRomLoaded(settings.lastRomLoaded());
    copy.setZoom(settings.zoom());
    copy.setEmulatorCommand(settings.emulatorCommand());
    copy.setRecentFiles(settings.recentFiles());
    try {
        copy.save();
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        fuzz::Fail("writing the settings file failed");
    }
}

bool SameSettings(const Settings& a, const Settings& b) {
    return a.gridlineColour() == b.gridlineColour() &&
           a.enableGridlinesByDefault() == b.enableGridlinesByDefault() &&
           a.paletteIndex() == b.paletteIndex() && a.lastRomLoaded() == b.lastRomLoaded() &&
           a.paletteFileName() == b.paletteFileName() && a.colours() == b.colours();
}

// Whether the path survives being one INI value: one line, no blanks at its
// ends. (Text decoded from UTF-8 is always valid UTF-16.)
bool FitsOneValue(const QString& path) {
    return !path.contains(u'\n') && !path.contains(u'\r') && TrimBlanks(path).size() == path.size();
}

QString FileText(const QString& path) {
    return fuzz::Utf8Text(fuzz::ReadFileBytes(path));
}

// The INI file with the settings set the way save sets them: the four
// original keys always, the editor's own only while they differ from their
// defaults.
QString ExpectedText(const IniFile& original, const Settings& s) {
    IniFile ini = original;
    ini.setValue(u"Options", u"GridlineColour", QString::number(s.gridlineColour()));
    ini.setValue(u"Options", u"EnableGridlinesDef",
                 s.enableGridlinesByDefault() ? QStringLiteral("1") : QStringLiteral("0"));
    ini.setValue(u"General", u"LastROMLoaded", s.lastRomLoaded());
    ini.setValue(u"Options", u"Palette", QString::number(s.paletteIndex()));
    const auto editorKey = [&ini](const QString& key, const QString& value, bool isDefault) {
        if (isDefault) {
            ini.removeValue(u"Editor", key);
        } else {
            ini.setValue(u"Editor", key, value);
        }
    };
    editorKey(QStringLiteral("Zoom"), QString::number(s.zoom()),
              s.zoom() == Settings::kDefaultZoom);
    editorKey(QStringLiteral("EmulatorCommand"), s.emulatorCommand(),
              s.emulatorCommand().isEmpty());
    for (int i = 1; i <= Settings::kMaxRecentFiles; ++i) {
        const QString path = s.recentFiles().value(i - 1);
        editorKey(QStringLiteral("RecentFile%1").arg(i), path, path.isEmpty());
    }
    return ini.toText(PlatformLineBreak());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input = fuzz::AsBytes(data, size);
    const QString options = SettingsFilePath(ProgramDir());
    const QString fresh = fuzz::ScratchPath(QStringLiteral("fresh.ini"));
    fuzz::WriteFileBytes(options, input);
    const std::unique_ptr<Settings> read = Load(options);
    const Settings& loaded = *read;

    // Into a new file: all four settings come back.
    fuzz::RemoveFile(fresh);
    Save(loaded, fresh);
    fuzz::Require(SameSettings(*Load(fresh), loaded),
                  "settings written to a new file read back differently");

    // Over the file they came from: the same, and every other section and key
    // keeps its value and place.
    Save(loaded, options);
    fuzz::Require(SameSettings(*Load(options), loaded),
                  "settings written over their file read back differently");
    fuzz::Require(FileText(options) ==
                      ExpectedText(IniFile::FromText(fuzz::Utf8Text(input)), loaded),
                  "writing the settings did not keep the rest of the file");

    // Open ROM stores whatever path the user chose; the input stands for one.
    // The other settings differ from what the input's own lines say, so lines
    // of the path that got into the file would show.
    const std::unique_ptr<Settings> chosenSettings = Load(options);
    Settings& chosen = *chosenSettings;
    chosen.setLastRomLoaded(fuzz::Utf8Text(input));
    chosen.setGridlineColour(static_cast<std::uint8_t>(loaded.gridlineColour() + 1));
    chosen.setEnableGridlinesByDefault(!loaded.enableGridlinesByDefault());
    chosen.setPaletteIndex(loaded.paletteIndex() == 0 ? 1 : 0);
    Save(chosen, fresh);
    const std::unique_ptr<Settings> back = Load(fresh);
    fuzz::Require(back->gridlineColour() == chosen.gridlineColour() &&
                      back->enableGridlinesByDefault() == chosen.enableGridlinesByDefault() &&
                      back->paletteIndex() == chosen.paletteIndex(),
                  "a stored path changed the other settings");
    if (FitsOneValue(chosen.lastRomLoaded())) {
        fuzz::Require(back->lastRomLoaded() == chosen.lastRomLoaded(),
                      "a stored path read back differently");
    } else {
        // What comes back is its first line without the blanks at its ends.
        const QString& path = chosen.lastRomLoaded();
        qsizetype end = 0;
        while (end < path.size() && path[end] != u'\n' && path[end] != u'\r') {
            ++end;
        }
        fuzz::Require(back->lastRomLoaded() == TrimBlanks(path.left(end)).toString(),
                      "a stored path that does not fit one line read back as something else");
    }
    return 0;
}
