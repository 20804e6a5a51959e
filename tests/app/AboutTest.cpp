/*
 * Checks the About box: its texts and picture, the link to the user manual, and the command that
 * opens it. The first two tests build the dialog directly with a manual path of their own, while
 * the last goes through the editor's action and so also covers which path the command passes. Link
 * tests click the label with an OpenedAddresses object alive and then compare the address it holds
 * with the expected file.
 */
#include <set>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QUrl>

#include "EditorFixture.h"
#include "OpenedAddresses.h"
#include "QtPrinters.h"
#include "app/dialogs/AboutDialog.h"

namespace brickyard::fixtures {
namespace {

class AboutTest : public EditorFixture {
protected:
    static QLabel* link(QDialog& dialog) { return ChildOf<QLabel>(dialog, "lblHomepage"); }
};

TEST_F(AboutTest, ShowsTitleDescriptionAndOurPicture) {
    AboutDialog dialog(programDir.filePath(QStringLiteral("README.md")), prompts, &window());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Brickyard"));
    const auto* title = dialog.findChild<QLabel*>(QStringLiteral("lblTitle"));
    EXPECT_EQ(title->text(), QStringLiteral("About Brickyard"));
    EXPECT_TRUE(title->font().bold());
    const QString description = dialog.findChild<QLabel*>(QStringLiteral("lblDescription"))->text();
    // One line break, so the description is exactly two lines.
    EXPECT_EQ(description.count(u'\n'), 1);
    EXPECT_TRUE(description.contains(QStringLiteral("Wrecking Crew")));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isDefault());
    const QString licence = dialog.findChild<QLabel*>(QStringLiteral("lblLicence"))->text();
    EXPECT_TRUE(licence.startsWith(QStringLiteral("Version 1."))) << licence.toStdString();
    EXPECT_TRUE(licence.contains(QStringLiteral("(GPL-3.0-or-later)"))) << licence.toStdString();

    const auto* view = dialog.findChild<QLabel*>(QStringLiteral("imgAbout"));
    EXPECT_EQ(view->size(), QSize(33, 54));
    const QImage picture = view->pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(33, 54));
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y));
        }
    }
    // A blank or single-coloured pixmap of the right size would leave one entry in the set; at
    // least five distinct colours are required.
    EXPECT_GT(colours.size(), 4u) << "the picture is drawn";
}

// The manual's path goes into the link as written, whatever characters it
// holds.
TEST_F(AboutTest, LinkOpensTheManualItIsGiven) {
    // Each folder name strains a different step: quotes, & and <c> would break the label's HTML if
    // left unescaped, while a raw # would start a URL fragment and cut the path at "50% ".
    const struct {
        const char* name;
        QString folder;
    } cases[] = {
        {"PlainFolder", "docs"},
        {"MarkupInTheName", "a & b <c> \"d\" 'e'"},
        {"PercentAndHash", "50% #1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the count of one below covers this case's clicks alone.
        OpenedAddresses opened;
        const QString path = programDir.writeText(c.folder + QStringLiteral("/README.md"), {});
        AboutDialog dialog(path, prompts, &window());
        dialog.show();
        QLabel* label = link(dialog);
        // What the label shows is the text alone.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(label->text()).toPlainText(),
                  QStringLiteral("User manual"));

        // A click beside the link must open nothing, which ties the address found later to the
        // click on the link.
        QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("lblTitle")), Qt::LeftButton);
        EXPECT_TRUE(opened.addresses.isEmpty());
        QTest::mouseClick(label, Qt::LeftButton);
        // Stops the test here on failure, since first() must not be called on an empty list.
        ASSERT_EQ(opened.addresses.size(), 1);
        const QString address = opened.addresses.first();
        EXPECT_TRUE(address.startsWith(QStringLiteral("file://"))) << address.toStdString();
        EXPECT_EQ(QUrl(address).toLocalFile(), path);
        EXPECT_EQ(label->toolTip(), address);
    }
}

// The command shows the box modally, with the manual of the program's data
// folder; OK closes it.
TEST_F(AboutTest, CommandShowsItModallyWithTheManualOfTheDataFolder) {
    // Must exist before the command is triggered, because the link is clicked inside the callback
    // while the box is still open.
    OpenedAddresses opened;
    const bool seen = triggerWithDialog<AboutDialog>("actCreateAbout", [](AboutDialog& dialog) {
        QTest::mouseClick(link(dialog), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(opened.addresses.size(), 1);
    EXPECT_EQ(QUrl(opened.addresses.first()).toLocalFile(),
              QDir(settings.dataDir()).filePath(QStringLiteral("README.md")));
}

} // namespace
} // namespace brickyard::fixtures
