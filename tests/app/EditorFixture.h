#pragma once

// A real main window over a temporary program folder (description, palette
// list, settings) with scripted message boxes and file dialogs.

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/common/Prompts.h"
#include "app/views/ImageView.h"
#include "app/window/MainWindow.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {

// A child of a window or dialog by object name; null (and a failure) when
// missing.
template <typename T> T* ChildOf(const QObject& parent, const char* name) {
    auto* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Answers every prompt from the queues the test fills, and records what was
// shown. An empty queue answers like a dialog closed with Escape: Cancel, No,
// no file.
class ScriptedPrompts final : public Prompts {
public:
    std::deque<QString> openFileNames;
    std::deque<QString> saveFileNames;
    std::deque<QString> folderNames;
    // For askYesNoCancel.
    std::deque<Answer> answers;
    // For askToSaveChanges.
    std::deque<Answer> saveAnswers;
    // For confirm.
    std::deque<bool> confirmations;

    QStringList messages;
    QStringList errors;
    // The texts asked, one list per kind of question.
    QStringList questions;
    QStringList saveQuestions;
    QStringList confirmQuestions;
    QStringList openFolders;
    // The caption of each open dialog, as openFolders.
    QStringList openCaptions;
    // The folder each folder dialog started in.
    QStringList folderStarts;
    // The path each save dialog offered.
    QStringList savePaths;
    QList<OpenMode> openModes;

    void showMessage(QWidget* owner, const QString& text) override;
    void showError(QWidget* owner, const QString& text) override;
    Answer askYesNoCancel(QWidget* owner, const QString& text) override;
    Answer askToSaveChanges(QWidget* owner, const QString& text) override;
    bool confirm(QWidget* owner, const QString& text) override;
    using Prompts::openFileName;
    QString openFileName(QWidget* owner, const QString& caption, const QString& folder,
                         const QString& filter, OpenMode mode) override;
    using Prompts::saveFileName;
    QString saveFileName(QWidget* owner, const QString& suggestedPath, const QString& filter,
                         const QString& defaultSuffix) override;
    QString folderName(QWidget* owner, const QString& caption, const QString& folder) override;
};

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture();
    ~EditorFixture() override;

    // The image written under the program folder, e.g. "roms/level.nes".
    QString writeRom(const RomBuilder& rom, const QString& name = QStringLiteral("level.nes"));
    // A window, shown, with start-up done.
    MainWindow& window();
    // Destroys the window as it is, as the program's end does.
    void destroyWindow() { window_.reset(); }
    RomDocument& document() { return window().document(); }
    // A child of the window by object name; null (and a failure) when missing.
    template <typename T> T* child(const char* name) { return ChildOf<T>(window(), name); }
    QAction* action(const char* name) { return child<QAction>(name); }
    void trigger(const char* name) { action(name)->trigger(); }
    ImageView& levelView() { return *child<ImageView>("imgLevel"); }
    ImageView& pickerView() { return *child<ImageView>("imgTiles"); }

    // Opens the image at the path through the Open ROM command.
    void openRom(const QString& path);
    // Chooses the block type with a click on its picker cell.
    void selectBlock(int type);
    // The middle of a level cell, in view pixels at the view's scale.
    QPoint cellCentre(int row, int column);
    std::uint8_t cell(int row, int column) {
        return document().grid()[static_cast<std::size_t>(row * kGridColumns + column)];
    }
    // A press and a release of the key where the window takes keys, as
    // separate key strokes do (each with its own time).
    void tapKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key stroke as the desktop delivers it to the active window, where
    // shortcuts come first.
    void pressShortcut(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Where the window takes key events: its focus widget, or itself.
    QWidget* keyTarget();
    ByteArray fileBytes(const QString& path) const;
    QString fileText(const QString& path) const;
    QString optionsPath() const { return SettingsFilePath(programDir.path()); }

    // Runs the command, acting on the dialog of type D that it shows
    // modally; any other modal window is closed so that the command returns.
    // Returns whether the dialog was seen.
    template <typename D, typename Act> bool triggerWithDialog(const char* name, Act&& act) {
        QAction* command = action(name);
        bool seen = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<D*>(modal)) {
                seen = true;
                std::forward<Act>(act)(*dialog);
            } else if (modal != nullptr) {
                modal->close();
            }
        });
        timer.start(0);
        command->trigger();
        return seen;
    }

    TempDir programDir;
    // The user's documents folder, where Try the Demo Image copies the demo.
    TempDir documentsDir;
    RomBuilder rom = RomBuilder::Standard();
    Settings settings{SettingsFilePath(programDir.path()), programDir.path()};
    ScriptedPrompts prompts;
    int exitRequests = 0;

private:
    std::unique_ptr<MainWindow> window_;
    // Key events carry increasing times, as a desktop's do.
    quint64 keyTime_ = 1000;
};

} // namespace brickyard::fixtures
