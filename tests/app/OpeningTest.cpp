// Every way into an image (Open ROM, the image named at start, a file
// dropped on the window) opens it alike: unsaved changes asked about first,
// the choice remembered, failures in the error box with the window kept.

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/WindowTitles.h"
#include "core/files/FileLimits.h"
#include "core/rom/IniFile.h"

namespace brickyard::fixtures {
namespace {

// What a drag that carries the URLs met at the window.
struct DropResult {
    bool enterAccepted = false;
    bool dropAccepted = false;
};

// Sends the enter and then the drop straight to the target, at its centre, with the left button
// held. The drop goes out even when the enter was refused, so each flag tells its own story. With
// no URLs and no text the drag carries no data at all.
DropResult DropOn(QWidget& target, const QList<QUrl>& urls, const QString& text = {}) {
    QMimeData data;
    if (!urls.isEmpty()) {
        data.setUrls(urls);
    }
    if (!text.isEmpty()) {
        data.setText(text);
    }
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                          Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns only after the event is handled, so the data and both events can live on
    // the stack and their accepted flags can be read below.
    QCoreApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

// The standard image open from its own folder, showing phase 2; beside it
// an image whose first phase is all type 3, so the two are told apart.
class OpeningFixture : public EditorFixture {
protected:
    // The members below are set up before this body runs, so the file at romPath is already
    // written. Paging to phase 2 makes a kept image (index 1) differ from a newly opened one
    // (index 0). The check is an EXPECT because a fatal assertion cannot be used in a constructor.
    OpeningFixture() {
        otherRom.setPhase(0, GridWith({}, 3));
        otherPath = writeRom(otherRom, QStringLiteral("other/other.nes"));
        openRom(romPath);
        document().pageForward();
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // The image the window shows is the standard one, on phase 2, as it was.
    void expectFirstImageKept() {
        EXPECT_TRUE(document().isOpen());
        EXPECT_EQ(document().fileName(), romPath);
        // Phases are counted from 0 in the document, so index 1 is phase 2.
        EXPECT_EQ(document().currentPhase(), 1);
        EXPECT_EQ(window().windowTitle(), DocumentTitle(document().fileName(), 1));
        EXPECT_FALSE(levelView().isHidden());
    }

    // Reads the options file itself, so a choice held only in memory would not pass. A missing
    // entry gives an empty string, which matches no path.
    QString savedLastRom() {
        return IniFile::Load(optionsPath(), kMaxSettingsBytes)
            .value(u"General", u"LastROMLoaded")
            .value_or(QString());
    }

    QString romPath = writeRom(rom, QStringLiteral("roms/level.nes"));
    RomBuilder otherRom = RomBuilder::Standard();
    // Filled in the constructor body, because otherRom needs its own first phase before it is
    // written.
    QString otherPath;
};

enum class Way { OpenRomCommand, OpenRomFile, Drop };
// What the path leads to or, for the edited ones, how the save question is answered. The order
// must match the names in PrintTo below.
enum class Target { Image, MissingFile, ShortImage, EditedThenCancel, EditedThenNo, EditedThenYes };

using OpeningCase = std::tuple<Way, Target>;

// The enumerator's value is the index into the names, so both lists must change together. Google
// Test finds this overload through the namespace of the enum.
void PrintTo(Way way, std::ostream* out) {
    static const char* const names[] = {"OpenRomCommand", "OpenRomFile", "Drop"};
    *out << names[static_cast<int>(way)];
}

void PrintTo(Target target, std::ostream* out) {
    static const char* const names[] = {
        "Image", "MissingFile", "ShortImage", "EditedThenCancel", "EditedThenNo", "EditedThenYes"};
    *out << names[static_cast<int>(target)];
}

// Joins both names, so Way::Drop with Target::ShortImage becomes "DropShortImage". Google Test
// needs these names to be unique and free of spaces and punctuation.
std::string CaseName(const testing::TestParamInfo<OpeningCase>& info) {
    std::ostringstream name;
    PrintTo(std::get<Way>(info.param), &name);
    PrintTo(std::get<Target>(info.param), &name);
    return name.str();
}

class OpeningTest : public OpeningFixture, public testing::WithParamInterface<OpeningCase> {
protected:
    // Takes the path in by the way under test. Only a drop reports whether it was accepted, so
    // that is checked here and not in the shared test body.
    void open(const QString& path) {
        switch (std::get<Way>(GetParam())) {
        case Way::OpenRomCommand:
            openRom(path);
            break;
        case Way::OpenRomFile:
            window().openRomFile(path);
            break;
        case Way::Drop: {
            const DropResult result = DropOn(window(), {QUrl::fromLocalFile(path)});
            // One local file is taken whatever it turns out to hold.
            EXPECT_TRUE(result.enterAccepted);
            EXPECT_TRUE(result.dropAccepted);
            break;
        }
        }
    }
};

// The switch prepares the path, the expected error and the answer to the save question; a single
// open follows, and the checks then tell three outcomes apart: opened, cancelled and failed.
TEST_P(OpeningTest, OpensAsOpenRomDoes) {
    const Target target = std::get<Target>(GetParam());
    RomBuilder shortImage = RomBuilder::Standard();
    shortImage.resize(0x40);
    QString path = otherPath;
    // Stays empty when no error is expected, and the checks below use it as that flag.
    QString errorStart;
    bool edited = false;
    switch (target) {
    case Target::MissingFile:
        path = programDir.filePath(QStringLiteral("other/missing.nes"));
        errorStart = QStringLiteral("Cannot open file");
        break;
    case Target::ShortImage:
        path = writeRom(shortImage, QStringLiteral("other/short.nes"));
        errorStart = QStringLiteral("Brickyard cannot use this ROM image");
        break;
    case Target::EditedThenCancel:
        // The answer has to be waiting before the open, as the question comes up in the middle of
        // it.
        prompts.saveAnswers = {Prompts::Answer::Cancel};
        edited = true;
        break;
    case Target::EditedThenNo:
        prompts.saveAnswers = {Prompts::Answer::No};
        edited = true;
        break;
    case Target::EditedThenYes:
        prompts.saveAnswers = {Prompts::Answer::Yes};
        edited = true;
        break;
    case Target::Image:
        break;
    }
    if (edited) {
        // Phase 2 is on screen, so the edit lands there.
        document().paintCells({QPoint(0, 0)}, 9);
    }
    // Taken after the edit, so an image that is kept must still hold the unsaved cell.
    const ByteArray before = document().bytes();

    open(path);

    const bool cancelled = target == Target::EditedThenCancel;
    // No and Yes both go on to open the other image; they differ only in what the first file holds
    // afterwards.
    const bool opens = errorStart.isEmpty() && !cancelled;
    EXPECT_EQ(prompts.saveQuestions.size(), edited ? 1 : 0);
    if (errorStart.isEmpty()) {
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    } else {
        // Fatal, because the next line reads the first entry.
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors[0].startsWith(errorStart)) << prompts.errors[0].toStdString();
    }
    // A choice is remembered even when the image then fails; a cancelled
    // one is no choice.
    const QString remembered = cancelled ? romPath : path;
    EXPECT_EQ(settings.lastRomLoaded(), remembered);
    EXPECT_EQ(savedLastRom(), remembered);
    // Only images that opened are listed as recent.
    const QStringList recent = opens ? QStringList{QFileInfo(path).absoluteFilePath(),
                                                   QFileInfo(romPath).absoluteFilePath()}
                                     : QStringList{QFileInfo(romPath).absoluteFilePath()};
    // The newest comes first: after a successful open the other image stands before the one the
    // fixture opened.
    EXPECT_EQ(settings.recentFiles(), recent);

    if (opens) {
        EXPECT_EQ(document().fileName(), path);
        EXPECT_EQ(document().currentPhase(), 0);
        EXPECT_EQ(document().grid(), GridWith({}, 3));
        EXPECT_EQ(window().windowTitle(), DocumentTitle(document().fileName(), 0));
        EXPECT_FALSE(document().isModified());
    } else {
        expectFirstImageKept();
        EXPECT_EQ(document().bytes(), before);
        // Among the targets that do not open, only EditedThenCancel has an edit, and it must still
        // count as unsaved.
        EXPECT_EQ(document().isModified(), edited);
        if (edited) {
            EXPECT_EQ(cell(0, 0), 9);
        }
    }
    // Yes saved the edit (cell 0 of phase 2) before the image went.
    const std::uint8_t savedCell =
        fileBytes(romPath)[static_cast<std::size_t>(standard::kFirstPhase + kLevelBytes)] >> 4;
    // Reads the file on disk. The shift keeps the high four bits, where the first cell lies: a
    // byte of 0x93 gives 9. After No, Cancel or a failure the cell still has its standard value.
    EXPECT_EQ(savedCell, target == Target::EditedThenYes ? 9 : standard::StandardGrid(1)[0]);
}

// Three ways by six targets make 18 tests.
INSTANTIATE_TEST_SUITE_P(
    Ways, OpeningTest,
    testing::Combine(testing::Values(Way::OpenRomCommand, Way::OpenRomFile, Way::Drop),
                     testing::Values(Target::Image, Target::MissingFile, Target::ShortImage,
                                     Target::EditedThenCancel, Target::EditedThenNo,
                                     Target::EditedThenYes)),
    CaseName);

using OpenRomFileTest = EditorFixture;

TEST_F(OpenRomFileTest, FailureWithoutAnImageLeavesTheWindowEmpty) {
    window().openRomFile(programDir.filePath(QStringLiteral("missing.nes")));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].startsWith(QStringLiteral("Cannot open file")))
        << prompts.errors[0].toStdString();
    EXPECT_FALSE(document().isOpen());
    EXPECT_TRUE(levelView().isHidden());
    EXPECT_FALSE(action("actSaveROM")->isEnabled());
    EXPECT_EQ(window().windowTitle(), kApplicationTitle);
    // Nothing was there to save.
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
}

TEST_F(OpenRomFileTest, ARelativeNameIsListedByItsFullPath) {
    const QString path = writeRom(rom, QStringLiteral("roms/level.nes"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(programDir.path()));
    window().openRomFile(QStringLiteral("roms/level.nes"));
    // The current folder belongs to the whole process, so it is put back before any check can end
    // the test early.
    ASSERT_TRUE(QDir::setCurrent(previous));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    ASSERT_TRUE(document().isOpen());
    // The full path must have been worked out while programDir was the current folder.
    EXPECT_EQ(settings.recentFiles(), QStringList{QFileInfo(path).absoluteFilePath()});
}

class DropTest : public OpeningFixture {};

TEST_F(DropTest, IgnoresAnythingButOneLocalFile) {
    const struct {
        const char* name;
        QList<QUrl> urls;
        QString text;
    } cases[] = {
        {"TwoFiles", {QUrl::fromLocalFile(otherPath), QUrl::fromLocalFile(romPath)}, {}},
        {"WebAddress", {QUrl(QStringLiteral("https://example.com/other.nes"))}, {}},
        {"TextOnly", {}, otherPath},
        {"Nothing", {}, {}},
    };
    // The cases share one window. That works because each must leave everything as it was, which
    // is checked at the end of every round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DropResult result = DropOn(window(), c.urls, c.text);
        EXPECT_FALSE(result.enterAccepted);
        EXPECT_FALSE(result.dropAccepted);
        expectFirstImageKept();
        EXPECT_EQ(settings.lastRomLoaded(), romPath);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        EXPECT_TRUE(prompts.saveQuestions.isEmpty());
    }
}

TEST_F(DropTest, ADroppedFileOpensWhereverItLands) {
    // Dropped on the level view, the drag reaches the window.
    const DropResult result = DropOn(levelView(), {QUrl::fromLocalFile(otherPath)});
    EXPECT_TRUE(result.enterAccepted);
    EXPECT_TRUE(result.dropAccepted);
    EXPECT_EQ(document().fileName(), otherPath);
}

} // namespace
} // namespace brickyard::fixtures
