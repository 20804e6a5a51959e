/*
 * Shows which description the open image is read with and lets the user switch to another. The
 * document's opened, descriptionChanged and closed signals all lead to showDescription, which
 * reads the state afresh from the document. chooseDescription does not touch the label itself: it
 * settles pending edits, changes the document and then stores the choice in the settings.
 */
#include "app/commands/DescriptionCommands.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QUndoStack>

#include "app/common/Prompts.h"
#include "app/tools/ToolManager.h"
#include "core/Text.h"
#include "core/document/RomDocument.h"
#include "core/settings/ImageDescriptions.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace brickyard {

DescriptionCommands::DescriptionCommands(RomDocument& document, Settings& settings,
                                         Prompts& prompts, ToolManager& tools, QWidget& window)
    : CommandGroup(document, prompts, window), settings_(settings), tools_(tools),
      statusDescription_(new QLabel(&window)) {
    choose_ = makeAction("actChooseDescription", tr("Choose &Description..."), Needs::Image,
                         [this] { chooseDescription(); });
    statusDescription_->setObjectName(QStringLiteral("lblStatusDescription"));
    // Only opening passes true, so the status message about a foreign description is not repeated
    // on a later change.
    connect(&document_, &RomDocument::opened, this, [this] { showDescription(true); });
    connect(&document_, &RomDocument::descriptionChanged, this, [this] { showDescription(false); });
    connect(&document_, &RomDocument::closed, this, [this] { showDescription(false); });
}

void DescriptionCommands::chooseDescription() {
    run([this] {
        const QString folder = QFileInfo(DescriptionFilePath(settings_.dataDir())).absolutePath();
        const QString path = prompts_.openFileName(&window_, folder, tr("Descriptions (*.ini)"),
                                                   Prompts::OpenMode::ExistingFile);
        if (path.isEmpty()) {
            return;
        }
        // The steps so far wrote at the old description's offsets, so they
        // cannot be undone under another; the changes themselves stay.
        const bool history = document_.undoStack()->count() > 0 || tools_.isPasting();
        // The stack's count includes undone steps, so a history that has been undone completely
        // still brings up the question. A paste not yet placed counts too, even with an empty
        // stack.
        if (history && !prompts_.confirm(&window_, tr("Reading the image with %1 clears the undo "
                                                      "history. Your changes stay, unsaved. Go on?")
                                                       .arg(QFileInfo(path).fileName()))) {
            return;
        }
        // Comes after the question, so that declining leaves the paste as it is, and before the
        // change, so that it is placed while the old description still applies.
        tools_.placePaste();
        // A description picked by hand is passed as Remembered, not as Fallback, the match
        // showDescription warns about.
        document_.changeDescription(path, DescriptionMatch::Remembered);
        // Follows the change on purpose: if that throws, the choice is neither remembered nor
        // saved.
        RememberDescription(settings_, document_.fileName(), {path, DescriptionMatch::Remembered});
        settings_.save();
        emit status(
            tr("%1 now opens with %2.")
                .arg(QFileInfo(document_.fileName()).fileName(), QFileInfo(path).fileName()));
    });
}

void DescriptionCommands::showDescription(bool opened) {
    if (!document_.isOpen()) {
        statusDescription_->clear();
        statusDescription_->setToolTip(QString());
        return;
    }
    const QString name = QFileInfo(document_.descriptionFileName()).fileName();
    const QString path = DisplayPath(document_.descriptionFileName());
    const bool foreign = document_.descriptionMatch() == DescriptionMatch::Fallback;
    // The status bar of a small window has little room: a warning sign
    // marks a description made for another image, the tooltip says it.
    constexpr int kMaxLabelWidth = 200;
    const QString text = foreign ? QStringLiteral("\u26A0 ") + name : name;
    // The limit covers the warning sign as well as the name. Eliding in the middle keeps the
    // start, where the sign stands, and the end of the file name; the tooltip has the full path.
    statusDescription_->setText(
        statusDescription_->fontMetrics().elidedText(text, Qt::ElideMiddle, kMaxLabelWidth));
    statusDescription_->setToolTip(
        foreign ? tr("Description: %1, made for another image, so the pictures may be wrong. "
                     "File > Choose Description picks the one for this image.")
                      .arg(path)
                : tr("Description: %1").arg(path));
    if (opened && foreign) {
        emit status(tr("The pictures may be wrong: %1 was made for another image.").arg(name));
    }
}

} // namespace brickyard
