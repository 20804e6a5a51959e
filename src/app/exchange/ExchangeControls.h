#pragma once

#include <QString>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brickyard {

class RomDocument;

// The controls Export Level and Import Level share: a file name with its
// Browse button, the phase list, and the action and Cancel buttons.
struct LevelFileControls {
    QLabel* lblFilename = nullptr;
    QLineEdit* fileName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* lblPhase = nullptr;
    QComboBox* cbPhase = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Lays the controls out in the dialog. fileNameEditName: the object name of
// the edit; actionCaption: the caption of the default button.
LevelFileControls BuildLevelFileControls(QDialog& dialog, const QString& fileNameEditName,
                                         const QString& actionCaption);

// A label or button with its object name, the way every dialog here makes them.
QLabel* MakeLabel(QDialog& dialog, const QString& name, const QString& text);
// Buttons never become default by focus: Enter always presses the one
// default button.
QPushButton* MakeButton(QDialog& dialog, const QString& name, const QString& text,
                        bool isDefault = false);

// "Phase 1" to "Phase n" for the open image, the first selected (never the
// phase on screen). Empty while no image is open.
void FillPhaseList(QComboBox& cbPhase, const RomDocument& document);

// A Browse result into its edit, caret at the end so the end of a long path
// shows. An empty path (the dialog was cancelled) changes nothing.
void ShowChosenPath(QLineEdit& edit, const QString& path);

} // namespace brickyard
