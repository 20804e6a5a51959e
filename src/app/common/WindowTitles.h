#pragma once

#include <QCoreApplication>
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

} // namespace brickyard
