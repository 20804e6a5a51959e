// Paths that name something other than a readable file: each reader refuses
// it (or falls back, where the program goes on without the file) and never
// waits on it.

#include <functional>
#include <memory>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Text.h"
#include "core/document/RomDocument.h"
#include "core/exchange/SaveState.h"
#include "core/graphics/NesColours.h"
#include "core/settings/Settings.h"
#include "support/ErrorOf.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace brickyard {
namespace {

using fixtures::RomBuilder;
using fixtures::TempDir;

using fixtures::ErrorOf;

// A named pipe with a writer waiting at its other end. A reader that opens it
// gets a few bytes and then the end of the file, so even a reader that
// wrongly opens it comes back rather than waiting for ever.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path) {
#ifdef Q_OS_UNIX
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0) {
            throw std::runtime_error("cannot make a named pipe");
        }
#endif
        writer_.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("printf WCDATA > \"$0\""), path});
        writer_.waitForStarted(-1);
    }
    ~NamedPipe() {
        // Still waiting for a reader, as it should be.
        writer_.kill();
        writer_.waitForFinished(-1);
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

private:
    QProcess writer_;
};

TEST(BadInputTest, NothingButAFileIsRead) {
    const TempDir dir;
    const RomBuilder rom = RomBuilder::Standard();
    const QString romPath = dir.writeFile(QStringLiteral("rom.nes"), rom.bytes());
    const QString description = dir.writeText(QStringLiteral("rom.ini"), rom.descriptionText());
    const NESColourTable builtIn = LoadDefaultPalette();
    const QString cannotOpen = QStringLiteral("Cannot open file ");

    struct Reader {
        const char* name;
        // What the reader makes of the path, as the user would learn it.
        std::function<QString(const QString& path)> read;
        bool refuses; // true: the error "Cannot open file <path>"; else the fallback
    };
    const Reader readers[] = {
        {"image",
         [&](const QString& path) {
             RomDocument document;
             const QString error = ErrorOf([&] { document.open(path, description, builtIn); });
             return document.isOpen() ? QStringLiteral("opened") : error;
         },
         true},
        {"description",
         [&](const QString& path) {
             RomDocument document;
             const QString error = ErrorOf([&] { document.open(romPath, path, builtIn); });
             return document.isOpen() ? QStringLiteral("opened") : error;
         },
         true},
        {"settings",
         [&](const QString& path) {
             Settings settings(path, dir.path());
             settings.setGridlineColour(9);
             const QString error = ErrorOf([&] { settings.load(); });
             // The values set before the failure stay.
             return settings.gridlineColour() == 9 ? error : QStringLiteral("settings changed");
         },
         true},
        {"save state", [](const QString& path) { return ErrorOf([&] { LoadSaveState(path); }); },
         true},
        {"palette list",
         [](const QString& path) {
             return LoadPaletteList(path) ? QStringLiteral("a list") : QString();
         },
         false},
        {"palette file",
         [&](const QString& path) {
             return LoadPaletteFile(QStringList{QStringLiteral("x.pal")}, path) == builtIn
                        ? QString()
                        : QStringLiteral("colours from the path");
         },
         false},
    };
    enum class Kind { Folder, NamedPipe };
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = {
        {"folder", Kind::Folder},
#ifdef Q_OS_UNIX
        {"named pipe", Kind::NamedPipe},
#endif
    };
    int n = 0;
    for (const auto& kind : kinds) {
        for (const Reader& reader : readers) {
            SCOPED_TRACE(std::string(reader.name) + " is a " + kind.name);
            const QString path = dir.filePath(QStringLiteral("unreadable%1").arg(++n));
            std::unique_ptr<NamedPipe> pipe;
            if (kind.kind == Kind::Folder) {
                ASSERT_TRUE(QDir().mkdir(path));
            } else {
                pipe = std::make_unique<NamedPipe>(path);
            }
            const QString expected = reader.refuses ? cannotOpen + DisplayPath(path) : QString();
            EXPECT_EQ(reader.read(path).toStdString(), expected.toStdString());
        }
    }
}

} // namespace
} // namespace brickyard
