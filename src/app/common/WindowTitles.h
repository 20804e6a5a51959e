#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include "core/ProgramVersion.h"

namespace brickyard {

// The caption of the main window and of every message box: "Brickyard v1.0"
// for version 1.0.x.
inline const QString kApplicationTitle =
    QStringLiteral("Brickyard v") + QLatin1String(kProgramShortVersion);

// The main window's caption for a 0-based phase: "Brickyard v1.0 - Phase <phase + 1>".
inline QString PhaseTitle(int phase) {
    return QCoreApplication::translate("brickyard::MainWindow", "%1 - Phase %2")
        .arg(kApplicationTitle)
        .arg(phase + 1);
}

// The main window's caption with an image open: "demo.nes[*] - Brickyard
// v1.0 - Phase <phase + 1>", where the window shows "[*]" as "*" while the
// image has unsaved changes (QWidget::setWindowModified). A "[*]" in the
// file's own name is doubled, which the window shows as written.
inline QString DocumentTitle(const QString& path, int phase) {
    QString name = QFileInfo(path).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return name + QStringLiteral("[*] - ") + PhaseTitle(phase);
}

} // namespace brickyard
