/*
 * Picks the guide file for a language and shows Markdown text, already read by the caller, in a
 * browser that fills a resizable window.
 */
#include "app/dialogs/GuideWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace brickyard {

QString GuidePath(const QString& dataDir, const QString& language) {
    const QString folder = dataDir + QStringLiteral("/docs/");
    // Language "de" looks for docs/guide.de.md. An empty language or a missing translation falls
    // through to guide.md, which is returned without a check that it exists.
    if (!language.isEmpty()) {
        QString translated = folder + QStringLiteral("guide.%1.md").arg(language);
        if (QFileInfo::exists(translated)) {
            return translated;
        }
    }
    return folder + QStringLiteral("guide.md");
}

GuideWindow::GuideWindow(const QString& markdown, const QString& folder, QWidget* owner)
    : QDialog(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmGuide"));
    setWindowTitle(tr("Brickyard User Guide"));
    auto* txtGuide = new QTextBrowser(this);
    txtGuide->setObjectName(QStringLiteral("txtGuide"));
    txtGuide->setOpenExternalLinks(true);
    // The text arrives as a string, so the browser has no file location from which to resolve
    // relative picture names; this folder stands in for it and is set before the text.
    txtGuide->setSearchPaths({folder});
    txtGuide->setMarkdown(markdown);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtGuide);
    // Wide enough for the pictures of the editor beside the text.
    constexpr int kWidth = 860;
    constexpr int kHeight = 700;
    resize(kWidth, kHeight);
}

} // namespace brickyard
