#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestScreens.h"
#include "app/common/Translations.h"
#include "core/settings/ProgramFiles.h"

// Widget tests need one application object for the whole run. They never need
// a display: without a platform chosen (test discovery runs us bare), use the
// offscreen one, with the screens the tests expect (TestScreens.h).
int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QTemporaryDir configDir;
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = configDir.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(brickyard::fixtures::OffscreenScreensJson()) < 0) {
            return 2;
        }
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    // The English texts with their plural forms, as the editor starts in
    // English.
    brickyard::InstallTranslations(QString(), QStringLiteral("en"));
    // As the editor's main does.
    brickyard::SetJournalFolders(
        brickyard::JournalFoldersFor(QCoreApplication::applicationDirPath()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
