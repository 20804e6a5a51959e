#pragma once

#include <QStringList>

#include "app/dialogs/BrickyardDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace brickyard {

class TfrmWreckingCrew;

// The palette, the grid line colour and whether grid lines start on. OK
// stores the choices, loads the palette and writes options.ini at once; the
// main window redraws afterwards when the palette file changed.
class TfrmPreferences : public BrickyardDialog {
    Q_OBJECT
public:
    explicit TfrmPreferences(TfrmWreckingCrew& owner);

    QLabel* lblPalettes = nullptr;
    QListWidget* lstPalettes = nullptr;
    QLabel* lblPaletteDescription = nullptr;
    QCheckBox* chkEnableGridlinesByDefault = nullptr;
    QLabel* lblGridlinesColour = nullptr;
    QComboBox* cbGridlineColours = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // One per line of pal.dat; element k describes list entry k only when
    // every line holds exactly one ":".
    QStringList PaletteDescriptions;

    // Reloads the shared palette list from pal.dat and fills lstPalettes and
    // PaletteDescriptions from it.
    void LoadPaletteNames();
    void lstPalettesClick();
    void cmdOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    // The position of the selected palette entry, or -1.
    int selectedPalette() const;

    TfrmWreckingCrew& owner_;
};

} // namespace brickyard
