// brickyard-cli takes the description --description names; without it, it
// chooses one for each image as the editor does, and check says which.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "core/Crc32.h"
#include "demo/DemoImage.h"
#include "support/CliRunner.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::CliResult;
using fixtures::RomBuilder;
using fixtures::TempDir;

// A portable program folder of its own: a copy of the tool, with Data/
// holding the demo's description (the default), own.ini naming the standard
// image and other.ini naming nothing, and the editor's settings beside them.
class DescriptionCliTest : public testing::Test {
protected:
    // Everything the tool consults has to be in place before the first run. Failures are reported
    // with EXPECT because a fatal assertion cannot be used in a constructor.
    DescriptionCliTest() {
        const QString cli = program_.filePath("brickyard-cli");
        EXPECT_TRUE(QFile::copy(QStringLiteral(BRICKYARD_RUNTIME_DIR "/brickyard-cli"), cli));
        program_.writeText("Data/WreckingCrewJUE.ini", DemoDescriptionText());
        IniFile own = rom_.description();
        // Size and checksum are written in hexadecimal without a prefix. Together they tie own.ini
        // to exactly these image bytes.
        own.setValue(u"General", u"Size", QString::number(rom_.bytes().size(), 16));
        own.setValue(u"General", u"CRC32", QString::number(Crc32(rom_.bytes()), 16));
        program_.writeText("Data/own.ini", own.toText(u"\n"));
        RomBuilder swapped = rom_;
        // Points the first phase at the second one's data. The layout still fits the image, so
        // other.ini passes check although it is a different description.
        swapped.layout().LevelOffsets[0] = rom_.layout().LevelOffsets[1];
        otherPath_ = program_.writeText("Data/other.ini", swapped.descriptionText());
    }

    // Starts the copied tool directly, so that it finds the Data folder and the settings beside
    // it.
    CliResult run(const QStringList& arguments) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Keeps user data in a temporary folder, so a run neither reads nor changes that of the
        // person running the tests. The rest of the environment is passed on as it is.
        environment.insert(QStringLiteral("BRICKYARD_USER_DATA_DIR"), files_.filePath("user"));
        process.setProcessEnvironment(environment);
        process.start(program_.filePath("brickyard-cli"), arguments);
        EXPECT_TRUE(process.waitForFinished(-1));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    TempDir program_;
    TempDir files_;
    RomBuilder rom_ = RomBuilder::Standard();
    QString otherPath_;
};

TEST_F(DescriptionCliTest, ChoosesForEachImageAsTheEditorDoesAndCheckSaysWhich) {
    RomBuilder edited = rom_;
    // Changes the checksum but not the size, so own.ini can match by size alone.
    edited.setStartingLives(7);
    RomBuilder remembered = rom_;
    remembered.setStartingLives(8);
    RomBuilder longer = rom_;
    longer.resize(0x800);
    const QString rememberedPath = files_.writeFile("remembered.nes", remembered.bytes());
    // Pairs an image path with a description path as the editor's settings do. The remembered
    // image also has the size own.ini names, so getting other.ini for it shows that the editor's
    // choice comes before a match by size.
    program_.writeText("options.ini", QStringLiteral("[Editor]\nDescribedImage1=%1\n"
                                                     "Description1=%2\n")
                                          .arg(rememberedPath, otherPath_));
    // Building the table writes the image files as well; rom.nes and edited.nes are used again
    // after the loop.
    const struct {
        const char* name;
        QString image;
        const char* description;
        const char* why;
        bool fits;
    } cases[] = {
        {"the demo image", files_.writeFile("demo.nes", MakeDemoImage()), "WreckingCrewJUE.ini",
         "names this image's size and CRC-32", true},
        {"an image named by another description", files_.writeFile("rom.nes", rom_.bytes()),
         "own.ini", "names this image's size and CRC-32", true},
        {"that image edited", files_.writeFile("edited.nes", edited.bytes()), "own.ini",
         "names this image's size, and fits it", true},
        {"an image the editor chose one for", rememberedPath, "other.ini",
         "chosen for this image in the editor", true},
        {"an image no description names", files_.writeFile("longer.nes", longer.bytes()),
         "WreckingCrewJUE.ini", "made for another image: the pictures may be wrong", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = run({"check", c.image});
        EXPECT_EQ(result.exitCode, c.fits ? 0 : 1) << result.err.toStdString();
        const QString expected =
            QStringLiteral("Description: %1 (%2)")
                .arg(program_.filePath(QStringLiteral("Data/") + QLatin1String(c.description)),
                     QLatin1String(c.why));
        // The description line is all of standard error. The verdict goes to standard output, so a
        // script that reads OK is not disturbed by it.
        EXPECT_EQ(result.err, expected + u'\n');
        EXPECT_EQ(result.out == "OK\n", c.fits) << result.out.toStdString();
    }

    // The other commands choose alike; diff reads both images with the
    // first one's description.
    const QString editedPath = files_.filePath("edited.nes");
    const CliResult lives = run({"lives", editedPath});
    EXPECT_EQ(lives.out, "7\n") << lives.err.toStdString();
    // The two images differ only in the lives, 5 and 7, so this one line is the complete output.
    const CliResult diff = run({"diff", files_.filePath("rom.nes"), editedPath});
    EXPECT_EQ(diff.out, "Starting lives: 5 -> 7\n") << diff.err.toStdString();
    // Named on the command line, a description is taken as it is.
    const CliResult given = run({"check", editedPath, "--description", otherPath_});
    EXPECT_EQ(given.out, "OK\n");
    // Nothing was chosen, so there is no description line to print.
    EXPECT_EQ(given.err, QString());
}

} // namespace
} // namespace brickyard
