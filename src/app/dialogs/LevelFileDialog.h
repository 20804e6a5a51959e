#pragma once

#include "app/common/BrickyardDialog.h"

class QComboBox;
class QLineEdit;

namespace brickyard {

class RomDocument;

// What Export Level and Import Level share: a file name with its Browse
// button, the phase list filled afresh at each showing on the phase on
// screen, and the action and Cancel buttons. The action button closes the
// dialog when act() succeeds; after an error the dialog stays as it was.
class LevelFileDialog : public BrickyardDialog {
    Q_OBJECT
protected:
    // fileNameEditName: the object name of the file-name edit;
    // actionCaption: the caption of the default button (named cmdExport in
    // both dialogs).
    LevelFileDialog(RomDocument& document, Prompts& prompts, QWidget* owner, const QString& caption,
                    const QString& fileNameEditName, const QString& actionCaption);

    virtual void browse() = 0;
    // Whether the dialog has done its work and closes.
    virtual bool act() = 0;

    // The phase selected in the list; throws Error when there is none (only
    // while no image is open, when the commands are disabled).
    int selectedPhase(const QString& noPhaseMessage) const;
    // The 1-based number of the phase selected, for names offered.
    int selectedPhaseNumber() const;
    QLineEdit& fileNameEdit() const { return *fileName_; }
    RomDocument& document() const { return document_; }

    void showEvent(QShowEvent* event) override;

private:
    RomDocument& document_;
    QLineEdit* fileName_ = nullptr;
    QComboBox* cbPhase_ = nullptr;
};

} // namespace brickyard
