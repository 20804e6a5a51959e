#pragma once

#include "app/dialogs/BrickyardDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brickyard {

class TfrmWreckingCrew;

// What Export Level and Import Level share: a file name with its Browse
// button, the phase list filled afresh at each showing, and the action and
// Cancel buttons. The action button closes the dialog after runAction.
class LevelFileDialog : public BrickyardDialog {
    Q_OBJECT
public:
    QLabel* lblFilename = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* lblPhase = nullptr;
    QComboBox* cbPhase = nullptr;
    // Captioned "Export" or "Import"; both dialogs name it cmdExport.
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // fileNameEditName: the object name of the file-name edit.
    LevelFileDialog(TfrmWreckingCrew& owner, const QString& caption,
                    const QString& fileNameEditName, const QString& actionCaption);

    // Connects Browse and the action button; call at the end of the
    // derived constructor.
    void connectButtons();
    virtual void cmdBrowseClick() = 0;
    virtual void cmdExportClick() = 0;

    // The phase selected in cbPhase; throws Error when there is none (only
    // while no image is open, when the commands are disabled).
    int selectedPhase(const QString& noPhaseMessage) const;

    void showEvent(QShowEvent* event) override;

    QLineEdit* fileNameEdit_ = nullptr;
    TfrmWreckingCrew& owner_;

private:
    void FormShow();
};

} // namespace brickyard
