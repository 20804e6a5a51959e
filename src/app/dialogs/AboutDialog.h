#pragma once

#include "app/common/BrickyardDialog.h"

namespace brickyard {

// The program's title, what it is, a picture, and a link to the user manual.
class AboutDialog : public BrickyardDialog {
    Q_OBJECT
public:
    // manualPath: README.md of the program's data folder.
    AboutDialog(const QString& manualPath, Prompts& prompts, QWidget* owner);
};

} // namespace brickyard
