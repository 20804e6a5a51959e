/*
 * Runs a real main window for the tests and stands in for the person using it. Each dialog call
 * records what it was shown, then takes the next answer from a queue that the test has filled. The
 * window is built on first use over a temporary folder, and the input helpers turn block types and
 * cells into mouse positions or send keys to the widget that has the focus. An answer has to be
 * queued before the command that asks for it is triggered, since nothing here waits for one.
 */
#include "EditorFixture.h"

#include <QKeyEvent>
#include <QTest>

#include "core/files/FileIO.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard::fixtures {
namespace {

// Answers leave in the order they were queued. The early return is needed because front() on an
// empty deque is undefined.
template <typename T> T nextAnswer(std::deque<T>& queue, T whenEmpty) {
    if (queue.empty()) {
        return whenEmpty;
    }
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

void ScriptedPrompts::showMessage(QWidget*, const QString& text) {
    messages.append(text);
}

void ScriptedPrompts::showError(QWidget*, const QString& text) {
    errors.append(text);
}

Prompts::Answer ScriptedPrompts::askYesNoCancel(QWidget*, const QString& text) {
    questions.append(text);
    return nextAnswer(answers, Answer::Cancel);
}

Prompts::Answer ScriptedPrompts::askToSaveChanges(QWidget*, const QString& text) {
    saveQuestions.append(text);
    return nextAnswer(saveAnswers, Answer::Cancel);
}

bool ScriptedPrompts::confirm(QWidget*, const QString& text) {
    confirmQuestions.append(text);
    return nextAnswer(confirmations, false);
}

QString ScriptedPrompts::openFileName(QWidget*, const QString& caption, const QString& folder,
                                      const QString&, OpenMode mode) {
    openFolders.append(folder);
    openCaptions.append(caption);
    openModes.append(mode);
    return nextAnswer(openFileNames, QString());
}

QString ScriptedPrompts::saveFileName(QWidget*, const QString& suggestedPath, const QString&,
                                      const QString&) {
    savePaths.append(suggestedPath);
    return nextAnswer(saveFileNames, QString());
}

QString ScriptedPrompts::folderName(QWidget*, const QString&, const QString& folder) {
    folderStarts.append(folder);
    return nextAnswer(folderNames, QString());
}

EditorFixture::EditorFixture() {
    // Done in the constructor so that the description is on disk before window() can build a
    // MainWindow.
    programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), rom.descriptionText());
}

EditorFixture::~EditorFixture() = default;

QString EditorFixture::writeRom(const RomBuilder& image, const QString& name) {
    return programDir.writeFile(name, image.bytes());
}

MainWindow& EditorFixture::window() {
    // Built on demand, so a test can change files or settings first. After destroyWindow() the
    // next call builds a new window over the same settings and prompts, which is how a test
    // imitates a restart.
    if (!window_) {
        window_ = std::make_unique<MainWindow>(settings, prompts);
        window_->setExitHandler([this] { ++exitRequests; });
        window_->setDocumentsFolder(documentsDir.path());
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    return *window_;
}

void EditorFixture::openRom(const QString& path) {
    // Queued first, because the command asks for the name while trigger() is still running.
    prompts.openFileNames.push_back(path);
    trigger("actOpenROM");
}

void EditorFixture::selectBlock(int type) {
    ImageView& picker = pickerView();
    // The remainder gives the column and the quotient the row, so type kPickerColumns is the first
    // cell of the second row. The sums are in unscaled pixels; the scale is applied at the click.
    const QPoint centre((type % kPickerColumns) * kCellWidth + kCellWidth / 2,
                        (type / kPickerColumns) * kCellHeight + kCellHeight / 2);
    QTest::mouseClick(&picker, Qt::LeftButton, {}, centre * picker.scale());
    EXPECT_EQ(window().selectedBlock(), type);
}

QPoint EditorFixture::cellCentre(int row, int column) {
    // x comes from the column and y from the row, the reverse of the parameter order.
    const QPoint centre(column * kCellWidth + kCellWidth / 2, row * kCellHeight + kCellHeight / 2);
    return centre * levelView().scale();
}

QWidget* EditorFixture::keyTarget() {
    QWidget* focus = window().focusWidget();
    return focus != nullptr ? focus : &window();
}

void EditorFixture::tapKey(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = keyTarget();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers);
        // Starting from 1000, the first press carries 1100 and its release 1200, so no two events
        // share a time.
        keyTime_ += 100;
        event.setTimestamp(keyTime_);
        QCoreApplication::sendEvent(target, &event);
    }
}

void EditorFixture::pressShortcut(int key, Qt::KeyboardModifiers modifiers) {
    // Qt matches shortcuts against the active window, so the key has to wait for activation.
    // tapKey() sends straight to the widget and needs no such wait.
    window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(keyTarget(), static_cast<Qt::Key>(key), modifiers);
}

ByteArray EditorFixture::fileBytes(const QString& path) const {
    return ReadWholeFile(path);
}

QString EditorFixture::fileText(const QString& path) const {
    const ByteArray bytes = ReadWholeFile(path);
    // With the length given, a zero byte in the file does not cut the text short.
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
}

} // namespace brickyard::fixtures
