#pragma once

#include <QStringList>

#include "app/common/BrickyardDialog.h"
#include "app/controls/ShortcutsEditor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;

namespace brickyard {

class Settings;

// The palette, the grid line colour, whether grid lines start on, the
// emulator command, the language (from the next start) and, when given the
// commands, their keys. OK stores the choices, loads the palette and writes
// the settings file at once; the main window then redraws what changed and
// the commands take their keys.
class PreferencesDialog : public BrickyardDialog {
    Q_OBJECT
public:
    PreferencesDialog(Settings& settings, Prompts& prompts, QWidget* owner,
                      CommandKeys commands = {});

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The rows of the form, top to bottom, each with its widgets.
    QLayout* makePaletteRow();
    QLayout* makeGridlineColourRow();
    QLayout* makeEmulatorRow();
    QLayout* makeLanguageRow();
    QLayout* makeButtonRow();
    // Reloads the palette list from pal.dat and fills the list and the
    // descriptions from it.
    void loadPaletteNames();
    // Puts the settings into the controls.
    void showSettings();
    void showPaletteDescription();
    void browseEmulator();
    void apply();

    Settings& settings_;
    QListWidget* lstPalettes_ = nullptr;
    QLabel* lblPaletteDescription_ = nullptr;
    QCheckBox* chkEnableGridlinesByDefault_ = nullptr;
    QComboBox* cbGridlineColours_ = nullptr;
    QLineEdit* txtEmulator_ = nullptr;
    QComboBox* cbLanguage_ = nullptr;
    ShortcutsEditor* shortcuts_ = nullptr;
    // One per line of pal.dat; element k describes list entry k only when
    // every line holds exactly one ":".
    QStringList paletteDescriptions_;
};

} // namespace brickyard
