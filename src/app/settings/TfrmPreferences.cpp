#include "app/settings/TfrmPreferences.h"

#include <algorithm>
#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/editor/TfrmWreckingCrew.h"
#include "app/exchange/ExchangeControls.h"
#include "core/settings/PaletteNames.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard {
namespace {

// Entry k stands for GridlineColour k; the colours drawn are the first 17
// of the level view's grid line table. Values 17 and up have no entry.
const std::array<const char*, 17> kGridlineColourNames = {
    QT_TR_NOOP("Black"), QT_TR_NOOP("Dim Grey"), QT_TR_NOOP("Grey"),  QT_TR_NOOP("Light Grey"),
    QT_TR_NOOP("White"), QT_TR_NOOP("Maroon"),   QT_TR_NOOP("Green"), QT_TR_NOOP("Olive"),
    QT_TR_NOOP("Navy"),  QT_TR_NOOP("Purple"),   QT_TR_NOOP("Teal"),  QT_TR_NOOP("Red"),
    QT_TR_NOOP("Lime"),  QT_TR_NOOP("Yellow"),   QT_TR_NOOP("Blue"),  QT_TR_NOOP("Fuchsia"),
    QT_TR_NOOP("Aqua"),
};

// Sizes of the original form; with wider fonts the layout grows past them.
constexpr int kPaletteListWidth = 121;
constexpr int kPaletteListHeight = 129;
constexpr int kDescriptionWidth = 153;
constexpr int kDescriptionHeight = 97;
constexpr int kColourListWidth = 145;

} // namespace

TfrmPreferences::TfrmPreferences(TfrmWreckingCrew& owner)
    : BrickyardDialog(&owner, owner.prompts(), tr("Options")), owner_(owner) {
    lblPalettes = MakeLabel(*this, QStringLiteral("lblPalettes"), tr("Palettes:"));
    lstPalettes = new QListWidget(this);
    lstPalettes->setObjectName(QStringLiteral("lstPalettes"));
    lstPalettes->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPalettes->setFixedHeight(kPaletteListHeight);
    lblPaletteDescription =
        MakeLabel(*this, QStringLiteral("lblPaletteDescription"), tr("Palette Description:"));
    // Plain text: descriptions come from a file and must show as written.
    lblPaletteDescription->setTextFormat(Qt::PlainText);
    lblPaletteDescription->setWordWrap(true);
    lblPaletteDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPaletteDescription->setFixedWidth(kDescriptionWidth);
    lblPaletteDescription->setMinimumHeight(kDescriptionHeight);

    chkEnableGridlinesByDefault = new QCheckBox(tr("Enable Gridlines By Default"), this);
    chkEnableGridlinesByDefault->setObjectName(QStringLiteral("chkEnableGridlinesByDefault"));
    lblGridlinesColour =
        MakeLabel(*this, QStringLiteral("lblGridlinesColour"), tr("Gridlines Colour:"));
    cbGridlineColours = new QComboBox(this);
    cbGridlineColours->setObjectName(QStringLiteral("cbGridlineColours"));
    cbGridlineColours->setMinimumWidth(kColourListWidth);
    for (const char* name : kGridlineColourNames) {
        cbGridlineColours->addItem(tr(name));
    }

    cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), tr("OK"), true);
    cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));

    auto* palettes = new QHBoxLayout;
    palettes->addWidget(lblPalettes, 0, Qt::AlignTop);
    palettes->addWidget(lstPalettes);
    palettes->addWidget(lblPaletteDescription);
    auto* colour = new QHBoxLayout;
    colour->addWidget(lblGridlinesColour);
    colour->addWidget(cbGridlineColours);
    colour->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* form = new QVBoxLayout(this);
    form->addLayout(palettes);
    form->addWidget(chkEnableGridlinesByDefault);
    form->addLayout(colour);
    form->addLayout(buttons);

    connect(lstPalettes, &QListWidget::itemSelectionChanged, this,
            &TfrmPreferences::lstPalettesClick);
    closeAfter(cmdOK, [this] { cmdOKClick(); });
    closeAfter(cmdCancel);

    LoadPaletteNames();
    // As wide as the original list, or as the longest name needs.
    lstPalettes->setFixedWidth(
        std::max(kPaletteListWidth, lstPalettes->sizeHintForColumn(0) +
                                        lstPalettes->verticalScrollBar()->sizeHint().width() +
                                        2 * lstPalettes->frameWidth()));
    fixSize();
}

void TfrmPreferences::LoadPaletteNames() {
    Settings& settings = owner_.settings();
    // Every dialog reloads the shared list, so edits of pal.dat show here.
    settings.PaletteList = LoadPaletteList(PaletteListPath(owner_.programDir()));
    const PaletteNames names = SplitPaletteNames(settings.PaletteList);
    lstPalettes->clear();
    lstPalettes->addItems(names.names);
    PaletteDescriptions = names.descriptions;
}

void TfrmPreferences::showEvent(QShowEvent* event) {
    BrickyardDialog::showEvent(event);
    // Not when the desktop merely restores the window.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TfrmPreferences::FormShow() {
    const Settings& settings = owner_.settings();
    const int colour = settings.GridlineColour;
    cbGridlineColours->setCurrentIndex(colour < cbGridlineColours->count() ? colour : -1);
    chkEnableGridlinesByDefault->setChecked(settings.EnableGridlinesDef);
    const int palette = settings.PaletteIndex;
    if (palette >= 0 && palette < lstPalettes->count()) {
        lstPalettes->setCurrentRow(palette, QItemSelectionModel::ClearAndSelect);
    } else {
        lstPalettes->clearSelection();
    }
    lstPalettesClick();
}

int TfrmPreferences::selectedPalette() const {
    return SelectedRow(*lstPalettes);
}

void TfrmPreferences::lstPalettesClick() {
    // A line with several ":" gives more entries than descriptions; the
    // entries past the last description have none.
    const int k = selectedPalette();
    lblPaletteDescription->setText(PaletteDescriptionText(
        k >= 0 && k < PaletteDescriptions.size() ? PaletteDescriptions.at(k) : QString()));
}

void TfrmPreferences::cmdOKClick() {
    Settings& settings = owner_.settings();
    // Without a selected entry (a value the lists do not offer) the setting
    // stays as it was.
    const int colour = cbGridlineColours->currentIndex();
    if (colour >= 0) {
        settings.GridlineColour = static_cast<std::uint8_t>(colour);
    }
    settings.EnableGridlinesDef = chkEnableGridlinesByDefault->isChecked();
    const int palette = selectedPalette();
    if (palette >= 0) {
        settings.PaletteFileName =
            PalettesFolder(owner_.programDir()) + lstPalettes->item(palette)->text();
        settings.PaletteIndex = palette;
    }
    settings.LoadPaletteFile();
    settings.SaveOptions(SettingsFilePath(owner_.programDir()));
}

} // namespace brickyard
