/*
 * Builds the version and licence text shown to the user, with LicenceLine supplying the licence
 * part of VersionText.
 */
#include "core/VersionText.h"

#include "core/ProgramVersion.h"

namespace brickyard {

QString LicenceLine() {
    return QStringLiteral("%1: GNU General Public License, version 3 or later")
        .arg(QLatin1String(kLicence));
}

QString VersionText(const QString& program) {
    const QString package = QStringLiteral("Brickyard");
    const QString name =
        program == package ? program : QStringLiteral("%1 (%2)").arg(program, package);
    // One arg call fills all four places in a single pass, so a percent sign and digit inside an
    // inserted text are not taken for a place.
    return QStringLiteral("%1 %2\n"
                          "Copyright (C) %3\n"
                          "Licence %4 <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(name, QLatin1String(kProgramVersion), QString::fromUtf8(kCopyrightHolder),
             LicenceLine());
}

} // namespace brickyard
