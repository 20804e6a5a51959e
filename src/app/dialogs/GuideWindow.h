#pragma once

#include <QDialog>

namespace brickyard {

// The user guide (Markdown) in a window of its own beside the editor, so it
// can stay open while the user works. Pictures are found relative to
// `folder`, the guide's own folder.
class GuideWindow : public QDialog {
    Q_OBJECT
public:
    GuideWindow(const QString& markdown, const QString& folder, QWidget* owner);
};

// Where the guide lies under the data folder: guide.<language>.md where it
// is translated into the language, otherwise the English guide.md.
QString GuidePath(const QString& dataDir, const QString& language);

} // namespace brickyard
