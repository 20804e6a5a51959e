#pragma once

#include "app/commands/CommandGroup.h"

class QAction;
class QLabel;

namespace brickyard {

class Settings;
class ToolManager;

// The description the open image is read with: the status bar names it (and
// says when it was made for another image), and Choose Description takes
// another one for the image, at once and for the next time it is opened.
class DescriptionCommands : public CommandGroup {
    Q_OBJECT
public:
    DescriptionCommands(RomDocument& document, Settings& settings, Prompts& prompts,
                        ToolManager& tools, QWidget& window);

    QAction* chooseAction() const { return choose_; }
    // The status bar's note of the description in use.
    QLabel* statusLabel() const { return statusDescription_; }

private:
    void chooseDescription();
    // The note, and once an image is opened with a description that does
    // not name it, a message saying the pictures may be wrong.
    void showDescription(bool opened);

    Settings& settings_;
    ToolManager& tools_;
    QAction* choose_ = nullptr;
    QLabel* statusDescription_ = nullptr;
};

} // namespace brickyard
