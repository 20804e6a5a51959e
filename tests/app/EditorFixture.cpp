#include "EditorFixture.h"

#include <QFile>
#include <QTest>

#include "core/FileIO.h"

namespace brickyard::fixtures {

void ScriptedPrompts::showMessage(QWidget*, const QString& text) {
    messages.append(text);
}

void ScriptedPrompts::showError(QWidget*, const QString& text) {
    errors.append(text);
}

Prompts::Answer ScriptedPrompts::askYesNoCancel(QWidget*, const QString& text) {
    questions.append(text);
    if (answers.empty()) {
        return Answer::Cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedPrompts::openFileName(QWidget*, const QString& folder, const QString&,
                                      OpenMode mode) {
    openFolders.append(folder);
    openModes.append(mode);
    if (openFileNames.empty()) {
        return {};
    }
    QString name = openFileNames.front();
    openFileNames.pop_front();
    return name;
}

QString ScriptedPrompts::saveFileName(QWidget*, const QString&, const QString&) {
    if (saveFileNames.empty()) {
        return {};
    }
    QString name = saveFileNames.front();
    saveFileNames.pop_front();
    return name;
}

EditorFixture::EditorFixture() {
    programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), rom.descriptionText());
}

EditorFixture::~EditorFixture() = default;

QString EditorFixture::writeRom(const RomBuilder& image, const QString& name) {
    return programDir.writeFile(name, image.bytes());
}

TfrmWreckingCrew& EditorFixture::window() {
    if (!window_) {
        window_ = std::make_unique<TfrmWreckingCrew>(programDir.path(), settings, prompts);
        window_->exitProgram = [this] { ++exitRequests; };
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    return *window_;
}

void EditorFixture::openRom(const QString& path) {
    prompts.openFileNames.push_back(path);
    window().actOpenROMExecute();
}

ByteArray EditorFixture::fileBytes(const QString& path) const {
    return ReadWholeFile(path);
}

} // namespace brickyard::fixtures
