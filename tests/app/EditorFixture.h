#pragma once

// A real main window over a temporary program folder (description, palette
// list, settings) with scripted message boxes and file dialogs.

#include <deque>
#include <memory>

#include <QStringList>

#include <gtest/gtest.h>

#include "app/editor/Prompts.h"
#include "app/editor/TfrmWreckingCrew.h"
#include "core/settings/Settings.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {

// Answers every prompt from the queues the test fills, and records what was
// shown. An empty queue answers like a cancelled dialog.
class ScriptedPrompts final : public Prompts {
public:
    std::deque<QString> openFileNames;
    std::deque<QString> saveFileNames;
    std::deque<Answer> answers;

    QStringList messages;
    QStringList errors;
    QStringList questions;
    QStringList openFolders;
    QList<OpenMode> openModes;

    void showMessage(QWidget* owner, const QString& text) override;
    void showError(QWidget* owner, const QString& text) override;
    Answer askYesNoCancel(QWidget* owner, const QString& text) override;
    QString openFileName(QWidget* owner, const QString& folder, const QString& filter,
                         OpenMode mode) override;
    QString saveFileName(QWidget* owner, const QString& filter,
                         const QString& defaultSuffix) override;
};

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture();
    ~EditorFixture() override;

    // The image written under the program folder, e.g. "roms/level.nes".
    QString writeRom(const RomBuilder& rom, const QString& name = QStringLiteral("level.nes"));
    // A window, shown, with start-up done.
    TfrmWreckingCrew& window();
    // Opens the image at the path through the Open ROM command.
    void openRom(const QString& path);
    ByteArray fileBytes(const QString& path) const;

    TempDir programDir;
    RomBuilder rom = RomBuilder::Standard();
    Settings settings;
    ScriptedPrompts prompts;
    int exitRequests = 0;

private:
    std::unique_ptr<TfrmWreckingCrew> window_;
};

} // namespace brickyard::fixtures
