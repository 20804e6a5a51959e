#pragma once

#include <QList>

#include "app/common/BrickyardDialog.h"

class QAction;

namespace brickyard {

// Every command that has a keyboard shortcut, with its keys, read from the
// commands themselves when the dialog opens.
class ShortcutsDialog : public BrickyardDialog {
    Q_OBJECT
public:
    ShortcutsDialog(const QList<QAction*>& actions, Prompts& prompts, QWidget* owner);
};

} // namespace brickyard
