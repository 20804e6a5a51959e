/*
 * Lets the user choose where a level pack goes in the open document and previews the result. Each
 * choice of first phase runs showTargets(), which has placed() shift the pack, compares each
 * target with the document's present bytes and pictures those that differ. The same comparison
 * drives the text and the Import button, so Import is enabled only when something would change.
 * The document is just read until importPhases() places the pack again and hands it over.
 */
#include "app/dialogs/ImportPhasesDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/common/WidgetMakers.h"
#include "app/views/PhaseChangePicture.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/compare/ImageComparison.h"
#include "core/compare/PhaseList.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"

namespace brickyard {
namespace {

QList<int> PhasesOf(const LevelPack& pack) {
    QList<int> phases;
    for (const auto& entry : pack) {
        phases.append(entry.first);
    }
    return phases;
}

} // namespace

ImportPhasesDialog::ImportPhasesDialog(RomDocument& document, LevelPack pack, const QString& folder,
                                       Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Import Phases")), document_(document),
      pack_(std::move(pack)) {
    setObjectName(QStringLiteral("frmImportPhases"));
    // From here on pack_ must be read, because the parameter has been moved from.
    auto* lblPack = MakeLabel(*this, QStringLiteral("lblPack"),
                              tr("%1 holds phases %2.", nullptr, static_cast<int>(pack_.size()))
                                  .arg(DisplayPath(folder), PhaseRangesText(PhasesOf(pack_))));
    lblPack->setWordWrap(true);
    cbFirst_ = new QComboBox(this);
    cbFirst_->setObjectName(QStringLiteral("cbFirst"));
    cbFirst_->addItems(PhaseNames(document_.phaseCount()));
    // Begins at the phase of the pack's first entry. The pack must not be empty, as begin() is
    // dereferenced here.
    cbFirst_->setCurrentIndex(pack_.begin()->first);
    lblReplaces_ = MakeLabel(*this, QStringLiteral("lblReplaces"), QString());
    lblReplaces_->setWordWrap(true);
    lstChanges_ = new QListWidget(this);
    lstChanges_->setObjectName(QStringLiteral("lstImportPhases"));
    // Each icon holds two thumbnails side by side, before and after, with a gap between them.
    lstChanges_->setIconSize(QSize(2 * kChangeThumbWidth + kChangeThumbGap, kChangeThumbHeight));
    lstChanges_->setSelectionMode(QAbstractItemView::NoSelection);
    // Two phases at a time, as Apply Patch shows them.
    lstChanges_->setMinimumSize(2 * kChangeThumbWidth + kChangeThumbGap + 160,
                                2 * kChangeThumbHeight + 40);
    // Connected after the starting row is set, because showTargets() uses cmdImport_, which does
    // not exist yet; the constructor calls it once everything is built.
    connect(cbFirst_, &QComboBox::currentIndexChanged, this, &ImportPhasesDialog::showTargets);

    cmdImport_ = MakeButton(*this, QStringLiteral("cmdImport"), tr("Import"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    closeAfter(cmdImport_, [this] { importPhases(); });
    closeAfter(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImport_);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblPack, 0, 0, 1, 2);
    layout->addWidget(MakeLabel(*this, QStringLiteral("lblFirst"), tr("First phase into:")), 1, 0);
    layout->addWidget(cbFirst_, 1, 1);
    layout->addWidget(lblReplaces_, 2, 0, 1, 2);
    layout->addWidget(lstChanges_, 3, 0, 1, 2);
    layout->addLayout(buttons, 4, 0, 1, 2);
    lblPack->setMinimumWidth(320);
    // Must run before fixSize(), so that the size is worked out with the list and text as first
    // shown.
    showTargets();
    fixSize();
}

// A pack that does not fit is a normal state while the user is choosing, for instance several
// phases in a row started at the last one. The Error then becomes an empty pack, which
// targetsText() reads as running past the end.
LevelPack ImportPhasesDialog::placed() const {
    try {
        return PlaceLevelPack(pack_, cbFirst_->currentIndex(), document_.phaseCount());
    } catch (const Error&) {
        return {};
    }
}

void ImportPhasesDialog::showTargets() {
    const LevelPack targets = placed();
    lstChanges_->clear();
    QList<int> changing;
    for (const auto& [phase, bytes] : targets) {
        const LevelBytes now = document_.phaseBytes(phase);
        if (now == bytes) {
            continue;
        }
        changing.append(phase);
        // The present level goes first and the pack's second, which sets what counts as before and
        // after.
        const PhaseChange change(phase, LoadLevel(now), LoadLevel(bytes));
        const auto cells = static_cast<int>(change.cells().size());
        // The list given as parent owns the item, and clear() deletes it on the next run.
        new QListWidgetItem(BeforeAndAfterPicture(change, document_.blockSheet()),
                            tr("Phase %1\n%n cells changed", nullptr, cells).arg(phase + 1),
                            lstChanges_);
    }
    lstChanges_->setVisible(!changing.isEmpty());
    cmdImport_->setEnabled(!changing.isEmpty());
    lblReplaces_->setText(targetsText(targets, changing));
}

QString ImportPhasesDialog::targetsText(const LevelPack& targets,
                                        const QList<int>& changing) const {
    // This test must come first: when nothing could be placed, the list of changes is empty too,
    // and the next test would claim that the phases already hold their levels.
    if (targets.empty()) {
        return tr("From Phase %1 the pack would run past the last phase.")
            .arg(cbFirst_->currentIndex() + 1);
    }
    if (changing.isEmpty()) {
        return tr("Phases %1 already hold these levels: importing changes nothing.", nullptr,
                  static_cast<int>(targets.size()))
            .arg(PhaseRangesText(PhasesOf(targets)));
    }
    QString text = tr("This replaces phases %1.", nullptr, static_cast<int>(changing.size()))
                       .arg(PhaseRangesText(changing));
    // With five targets of which three differ, two stay as they are and the second sentence is
    // added; when all differ it is left out.
    if (const int same = static_cast<int>(targets.size()) - static_cast<int>(changing.size());
        same > 0) {
        text += QLatin1Char(' ') +
                tr("%n phases already hold their levels and stay as they are.", nullptr, same);
    }
    return text;
}

// Calls PlaceLevelPack() directly instead of placed(), so that an Error comes out rather than
// turning into an empty pack. Phases that already match are handed over with the rest.
void ImportPhasesDialog::importPhases() {
    document_.importPhases(PlaceLevelPack(pack_, cbFirst_->currentIndex(), document_.phaseCount()));
}

} // namespace brickyard
