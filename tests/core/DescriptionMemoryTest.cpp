// The description chosen for each image, kept in the settings by the
// image's path.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/rom/IniFile.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::TempDir;

// Plain strings: the tests create no files at these paths, so remembering must not depend on their
// existence.
QString Image(int n) {
    return QStringLiteral("/images/level%1.nes").arg(n);
}

QString Description(int n) {
    return QStringLiteral("/data/Data/own%1.ini").arg(n);
}

TEST(DescriptionMemoryTest, RemembersEachImagesDescriptionAcrossRuns) {
    const TempDir dir;
    const QString file = SettingsFilePath(dir.path());
    {
        // The inner block ends the first Settings object before another reads the file, so what is
        // found later can only come from disk.
        Settings settings(file, dir.path());
        settings.setDefaults();
        QSignalSpy changed(&settings, &Settings::descriptionsChanged);
        settings.setDescriptionFor(Image(1), Description(1));
        settings.setDescriptionFor(Image(2), Description(2));
        settings.setDescriptionFor(Image(1), Description(3)); // chosen again
        settings.setDescriptionFor(Image(1), Description(3)); // the same again: no change
        // Four calls but three signals: repeating the stored value must stay silent, while
        // replacing it must not.
        EXPECT_EQ(changed.count(), 3);
        settings.save();
    }
    Settings settings(file, dir.path());
    settings.load();
    EXPECT_EQ(settings.descriptionFor(Image(1)), Description(3));
    EXPECT_EQ(settings.descriptionFor(Image(2)), Description(2));
    EXPECT_EQ(settings.descriptionFor(Image(3)), QString());

    // An empty description removes the entry. Saving and loading again shows that it is gone from
    // the file too, and that the other image keeps its own.
    settings.setDescriptionFor(Image(1), QString()); // forgotten
    settings.save();
    Settings again(file, dir.path());
    again.load();
    EXPECT_EQ(again.descriptionFor(Image(1)), QString());
    EXPECT_EQ(again.descriptionFor(Image(2)), Description(2));
}

TEST(DescriptionMemoryTest, KeepsTheMostRecentImagesOnly) {
    const TempDir dir;
    const QString file = SettingsFilePath(dir.path());
    Settings settings(file, dir.path());
    settings.setDefaults();
    // Two more than are kept. Once image 0 is chosen again the order by age is 1, 2, 3 and so on
    // up to count - 1, then 0, so dropping the two oldest loses 1 and 2.
    const int count = Settings::kMaxDescribedImages + 2;
    for (int n = 0; n < count; ++n) {
        settings.setDescriptionFor(Image(n), Description(n));
    }
    // The first image is chosen again, so the second and third go.
    settings.setDescriptionFor(Image(0), Description(0));
    settings.save();

    Settings read(file, dir.path());
    read.load();
    EXPECT_EQ(read.descriptionFor(Image(0)), Description(0));
    EXPECT_EQ(read.descriptionFor(Image(1)), QString());
    EXPECT_EQ(read.descriptionFor(Image(2)), QString());
    EXPECT_EQ(read.descriptionFor(Image(3)), Description(3));
    EXPECT_EQ(read.descriptionFor(Image(count - 1)), Description(count - 1));

    // Forgetting every one leaves no key behind.
    for (int n = 0; n < count; ++n) {
        // The loop also covers images dropped earlier; forgetting an unknown one must do no harm.
        read.setDescriptionFor(Image(n), QString());
    }
    read.save();
    const IniFile ini = IniFile::Load(file, 1 << 20);
    // Looks at the file itself, because descriptionFor() answers with an empty string whether a
    // key is missing or merely empty.
    EXPECT_FALSE(ini.value(u"Editor", u"DescribedImage1"));
    EXPECT_FALSE(ini.value(u"Editor", u"Description1"));
}

} // namespace
} // namespace brickyard
