#pragma once

#include "app/dialogs/BrickyardDialog.h"

class QLabel;
class QPushButton;

namespace brickyard {

class TLinkUrlLabel;
class TfrmWreckingCrew;

// The program's title, what it is, a picture, and a link to the user manual
// (README.md beside the executable).
class TfrmAbout : public BrickyardDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(TfrmWreckingCrew& owner);

    QLabel* lblTitle = nullptr;
    QLabel* lblDescription = nullptr;
    TLinkUrlLabel* lblHomepage = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* imgAbout = nullptr;
};

} // namespace brickyard
