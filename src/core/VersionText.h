#pragma once

#include <QString>

namespace brickyard {

// What `--version` prints, in the GNU form: the first line, the copyright,
// the licence and its warranty notice. The first line is "<program>
// <version>", or "<program> (Brickyard) <version>" for a program not named
// Brickyard.
QString VersionText(const QString& program);

// "GPL-3.0-or-later: GNU General Public License, version 3 or later".
QString LicenceLine();

} // namespace brickyard
