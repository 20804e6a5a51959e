#include "app/dialogs/PreferencesDialog.h"

#include <algorithm>
#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/common/Prompts.h"
#include "app/common/Translations.h"
#include "app/common/WidgetMakers.h"
#include "core/emulator/EmulatorCommand.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/PaletteNames.h"
#include "core/settings/Settings.h"

namespace brickyard {
namespace {

// Entry k stands for GridlineColour k; the colours drawn are the first 17
// of the level view's grid line table. Values 17 and up have no entry.
const std::array<const char*, 17> kGridlineColourNames = {
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Black"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Dim Grey"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Grey"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Light Grey"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "White"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Maroon"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Green"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Olive"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Navy"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Purple"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Teal"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Red"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Lime"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Yellow"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Blue"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Fuchsia"),
    QT_TRANSLATE_NOOP("brickyard::PreferencesDialog", "Aqua"),
};

// Sizes of the original form; with wider fonts the layout grows past them.
constexpr int kPaletteListWidth = 121;
constexpr int kPaletteListHeight = 129;
constexpr int kDescriptionWidth = 153;
constexpr int kDescriptionHeight = 97;
constexpr int kColourListWidth = 145;

// Where a palette entry keeps the file name it shows in friendly form.
constexpr int kPaletteFileRole = Qt::UserRole;

// A small filled square of the colour, framed so that white and black show.
QIcon ColourSwatch(Colour colour) {
    constexpr int kSwatchSize = 12;
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(QColor::fromRgb(colour));
    QPainter painter(&swatch);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    return QIcon(swatch);
}

} // namespace

PreferencesDialog::PreferencesDialog(Settings& settings, Prompts& prompts, QWidget* owner,
                                     CommandKeys commands)
    : BrickyardDialog(owner, prompts, tr("Preferences")), settings_(settings) {
    // Made in the order of the form, which is the order Tab goes in.
    auto* form = new QVBoxLayout(this);
    form->addLayout(makePaletteRow());
    chkEnableGridlinesByDefault_ = new QCheckBox(tr("Enable Gridlines By Default"), this);
    chkEnableGridlinesByDefault_->setObjectName(QStringLiteral("chkEnableGridlinesByDefault"));
    form->addWidget(chkEnableGridlinesByDefault_);
    form->addLayout(makeGridlineColourRow());
    form->addLayout(makeEmulatorRow());
    form->addLayout(makeLanguageRow());
    if (!commands.commands.isEmpty()) {
        shortcuts_ = new ShortcutsEditor(std::move(commands), prompts, this);
        shortcuts_->setObjectName(QStringLiteral("edtShortcuts"));
        form->addWidget(shortcuts_);
    }
    form->addLayout(makeButtonRow());

    loadPaletteNames();
    // As wide as the original list, or as the longest name needs.
    lstPalettes_->setFixedWidth(
        std::max(kPaletteListWidth, lstPalettes_->sizeHintForColumn(0) +
                                        lstPalettes_->verticalScrollBar()->sizeHint().width() +
                                        2 * lstPalettes_->frameWidth()));
    fixSize();
}

QLayout* PreferencesDialog::makePaletteRow() {
    auto* lblPalettes = MakeLabel(*this, QStringLiteral("lblPalettes"), tr("Palettes:"));
    lstPalettes_ = new QListWidget(this);
    lstPalettes_->setObjectName(QStringLiteral("lstPalettes"));
    lstPalettes_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPalettes_->setFixedHeight(kPaletteListHeight);
    lblPaletteDescription_ =
        MakeLabel(*this, QStringLiteral("lblPaletteDescription"), tr("Palette Description:"));
    // Plain text: descriptions come from a file and must show as written.
    lblPaletteDescription_->setTextFormat(Qt::PlainText);
    lblPaletteDescription_->setWordWrap(true);
    lblPaletteDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPaletteDescription_->setFixedWidth(kDescriptionWidth);
    lblPaletteDescription_->setMinimumHeight(kDescriptionHeight);
    connect(lstPalettes_, &QListWidget::itemSelectionChanged, this,
            &PreferencesDialog::showPaletteDescription);

    auto* row = new QHBoxLayout;
    row->addWidget(lblPalettes, 0, Qt::AlignTop);
    row->addWidget(lstPalettes_);
    row->addWidget(lblPaletteDescription_);
    return row;
}

QLayout* PreferencesDialog::makeGridlineColourRow() {
    auto* lblGridlinesColour =
        MakeLabel(*this, QStringLiteral("lblGridlinesColour"), tr("Gridlines Colour:"));
    cbGridlineColours_ = new QComboBox(this);
    cbGridlineColours_->setObjectName(QStringLiteral("cbGridlineColours"));
    cbGridlineColours_->setMinimumWidth(kColourListWidth);
    // Each name with a swatch of the colour it draws.
    for (std::size_t i = 0; i < kGridlineColourNames.size(); ++i) {
        cbGridlineColours_->addItem(ColourSwatch(GridlineColours.at(i)),
                                    tr(kGridlineColourNames.at(i)));
    }

    auto* row = new QHBoxLayout;
    row->addWidget(lblGridlinesColour);
    row->addWidget(cbGridlineColours_);
    row->addStretch();
    return row;
}

QLayout* PreferencesDialog::makeEmulatorRow() {
    auto* lblEmulator = MakeLabel(*this, QStringLiteral("lblEmulator"), tr("Emulator:"));
    txtEmulator_ = new QLineEdit(this);
    txtEmulator_->setObjectName(QStringLiteral("txtEmulator"));
    txtEmulator_->setToolTip(tr("The command that starts the emulator; %f stands for the image."));
    auto* cmdBrowseEmulator = MakeButton(*this, QStringLiteral("cmdBrowseEmulator"), tr("Browse"));
    connect(cmdBrowseEmulator, &QPushButton::clicked, this, &PreferencesDialog::browseEmulator);

    auto* row = new QHBoxLayout;
    row->addWidget(lblEmulator);
    row->addWidget(txtEmulator_, 1);
    row->addWidget(cmdBrowseEmulator);
    return row;
}

QLayout* PreferencesDialog::makeLanguageRow() {
    auto* lblLanguage = MakeLabel(*this, QStringLiteral("lblLanguage"), tr("Language:"));
    cbLanguage_ = new QComboBox(this);
    cbLanguage_->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage_->addItem(tr("System default"), QString());
    // The source texts are English: always there to choose.
    cbLanguage_->addItem(QStringLiteral("English"), QStringLiteral("en"));
    for (const QString& language : ShippedLanguages(settings_.dataDir())) {
        cbLanguage_->addItem(LanguageName(settings_.dataDir(), language), language);
    }

    auto* row = new QHBoxLayout;
    row->addWidget(lblLanguage);
    row->addWidget(cbLanguage_);
    row->addStretch();
    return row;
}

QLayout* PreferencesDialog::makeButtonRow() {
    auto* cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), tr("OK"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    closeAfter(cmdOK, [this] { apply(); });
    closeAfter(cmdCancel);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    return row;
}

void PreferencesDialog::loadPaletteNames() {
    // Every showing reloads the list, so edits of pal.dat show here.
    settings_.reloadPaletteList();
    const PaletteNames names = SplitPaletteNames(settings_.paletteList());
    lstPalettes_->clear();
    // The file name stays with the entry: it is what the settings store.
    for (const QString& fileName : names.names) {
        auto* item = new QListWidgetItem(PaletteDisplayName(fileName), lstPalettes_);
        item->setData(kPaletteFileRole, fileName);
        item->setToolTip(fileName);
    }
    paletteDescriptions_.clear();
    for (qsizetype k = 0; k < names.descriptions.size(); ++k) {
        paletteDescriptions_.append(
            PaletteDisplayDescription(names.names.value(k), names.descriptions.at(k)));
    }
}

void PreferencesDialog::showEvent(QShowEvent* event) {
    BrickyardDialog::showEvent(event);
    // Not when the desktop merely restores the window.
    if (!event->spontaneous()) {
        showSettings();
    }
}

void PreferencesDialog::showSettings() {
    const int colour = settings_.gridlineColour();
    cbGridlineColours_->setCurrentIndex(colour < cbGridlineColours_->count() ? colour : -1);
    chkEnableGridlinesByDefault_->setChecked(settings_.enableGridlinesByDefault());
    const int palette = settings_.paletteIndex();
    if (palette >= 0 && palette < lstPalettes_->count()) {
        lstPalettes_->setCurrentRow(palette, QItemSelectionModel::ClearAndSelect);
    } else {
        lstPalettes_->clearSelection();
    }
    showPaletteDescription();
    txtEmulator_->setText(settings_.effectiveEmulatorCommand());
    // A language no longer shipped shows as the system default.
    cbLanguage_->setCurrentIndex(std::max(0, cbLanguage_->findData(settings_.language())));
}

void PreferencesDialog::showPaletteDescription() {
    // A line with several ":" gives more entries than descriptions; the
    // entries past the last description have none.
    const int k = SelectedRow(*lstPalettes_);
    lblPaletteDescription_->setText(PaletteDescriptionText(
        k >= 0 && k < paletteDescriptions_.size() ? paletteDescriptions_.at(k) : QString()));
}

void PreferencesDialog::browseEmulator() {
    const QString program = prompts().openFileName(this, QString(), tr("Programs (*)"),
                                                   Prompts::OpenMode::ExistingFile);
    if (!program.isEmpty()) {
        // The image goes last, as most emulators take it.
        ShowChosenPath(*txtEmulator_, QuoteForCommand(program) + QStringLiteral(" %f"));
    }
}

void PreferencesDialog::apply() {
    // Without a selected entry (a value the lists do not offer) the setting
    // stays as it was.
    const int colour = cbGridlineColours_->currentIndex();
    if (colour >= 0) {
        settings_.setGridlineColour(static_cast<std::uint8_t>(colour));
    }
    settings_.setEnableGridlinesByDefault(chkEnableGridlinesByDefault_->isChecked());
    const QString command = txtEmulator_->text().trimmed();
    settings_.setEmulatorCommand(command);
    const int palette = SelectedRow(*lstPalettes_);
    if (palette >= 0) {
        settings_.choosePalette(palette,
                                lstPalettes_->item(palette)->data(kPaletteFileRole).toString());
    } else {
        settings_.loadPaletteFile();
    }
    const QString languageBefore = settings_.language();
    settings_.setLanguage(cbLanguage_->currentData().toString());
    if (shortcuts_ != nullptr) {
        settings_.setShortcuts(shortcuts_->chosenBindings().changedKeys());
    }
    settings_.save();
    if (settings_.language() != languageBefore) {
        prompts().showMessage(this, tr("The language changes when Brickyard starts again."));
    }
}

} // namespace brickyard
