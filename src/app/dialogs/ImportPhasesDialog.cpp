#include "app/dialogs/ImportPhasesDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/common/WidgetMakers.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"

namespace brickyard {
namespace {

// "3, 4, 7" for phase indices 2, 3 and 6.
QString PhaseNumbers(const LevelPack& pack) {
    QStringList numbers;
    for (const auto& entry : pack) {
        numbers.append(QString::number(entry.first + 1));
    }
    return numbers.join(QStringLiteral(", "));
}

} // namespace

ImportPhasesDialog::ImportPhasesDialog(RomDocument& document, LevelPack pack, const QString& folder,
                                       Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Import Phases")), document_(document),
      pack_(std::move(pack)) {
    setObjectName(QStringLiteral("frmImportPhases"));
    auto* lblPack = MakeLabel(*this, QStringLiteral("lblPack"),
                              tr("%1 holds phases %2.", nullptr, static_cast<int>(pack_.size()))
                                  .arg(DisplayPath(folder), PhaseNumbers(pack_)));
    lblPack->setWordWrap(true);
    cbFirst_ = new QComboBox(this);
    cbFirst_->setObjectName(QStringLiteral("cbFirst"));
    cbFirst_->addItems(PhaseNames(document_.phaseCount()));
    cbFirst_->setCurrentIndex(pack_.begin()->first);
    lblReplaces_ = MakeLabel(*this, QStringLiteral("lblReplaces"), QString());
    lblReplaces_->setWordWrap(true);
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
    layout->addLayout(buttons, 3, 0, 1, 2);
    lblPack->setMinimumWidth(320);
    showTargets();
    fixSize();
}

LevelPack ImportPhasesDialog::placed() const {
    try {
        return PlaceLevelPack(pack_, cbFirst_->currentIndex(), document_.phaseCount());
    } catch (const Error&) {
        return {};
    }
}

void ImportPhasesDialog::showTargets() {
    const LevelPack targets = placed();
    cmdImport_->setEnabled(!targets.empty());
    lblReplaces_->setText(
        targets.empty() ? tr("From Phase %1 the pack would run past the last phase.")
                              .arg(cbFirst_->currentIndex() + 1)
                        : tr("This replaces phases %1.", nullptr, static_cast<int>(targets.size()))
                              .arg(PhaseNumbers(targets)));
}

void ImportPhasesDialog::importPhases() {
    document_.importPhases(PlaceLevelPack(pack_, cbFirst_->currentIndex(), document_.phaseCount()));
}

} // namespace brickyard
