#include <set>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "EditorFixture.h"
#include "OpenedAddresses.h"
#include "app/controls/LinkLabel.h"
#include "app/dialogs/TfrmAbout.h"

namespace brickyard::fixtures {
namespace {

using AboutTest = EditorFixture;

TEST_F(AboutTest, ShowsTitleDescriptionAndOurPicture) {
    TfrmAbout dialog(window());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Brickyard"));
    const auto* title = dialog.findChild<QLabel*>(QStringLiteral("lblTitle"));
    EXPECT_EQ(title->text(), QStringLiteral("About Brickyard"));
    EXPECT_TRUE(title->font().bold());
    const QString description = dialog.findChild<QLabel*>(QStringLiteral("lblDescription"))->text();
    EXPECT_EQ(description.count(u'\n'), 1);
    EXPECT_TRUE(description.contains(QStringLiteral("Wrecking Crew")));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isDefault());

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
    EXPECT_GT(colours.size(), 4u) << "the picture is drawn";
}

TEST_F(AboutTest, LinkOpensTheManualBesideTheExecutable) {
    OpenedAddresses opened;
    TfrmAbout dialog(window());
    dialog.show();
    auto* link = dialog.findChild<LinkLabel*>(QStringLiteral("lblHomepage"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("User manual"));

    QTest::mouseClick(dialog.lblTitle, Qt::LeftButton);
    EXPECT_TRUE(opened.addresses.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(opened.addresses.size(), 1);
    const QString address = opened.addresses.first();
    EXPECT_TRUE(address.startsWith(QStringLiteral("file://"))) << address.toStdString();
    EXPECT_EQ(QUrl(address).toLocalFile(),
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("README.md")));
    EXPECT_EQ(link->toolTip(), address);
}

TEST_F(AboutTest, CommandShowsItModallyAndOkClosesIt) {
    // Showing the window runs the event loop, which would fire the timer early.
    TfrmWreckingCrew& w = window();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // Some other window: close it so that the command returns.
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
            return;
        }
        seen = true;
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    w.actCreateAboutExecute();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace brickyard::fixtures
