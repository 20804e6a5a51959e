#pragma once

#include <vector>

#include <QList>
#include <QString>
#include <QStringView>

namespace brickyard {

// The phases a list such as "3,7-9" names (1-based, as users count), as
// ascending 0-based indices without repeats. Throws Error for anything but
// numbers and ranges separated by commas, a range that runs backwards, or a
// phase outside 1..phaseCount.
std::vector<int> ParsePhaseList(QStringView text, int phaseCount);

// "2–5, 8" for the 0-based phases {1, 2, 3, 4, 7}: the numbers users
// count by, runs of neighbours as ranges. `phases` must be ascending
// without repeats; none gives an empty text.
QString PhaseRangesText(const QList<int>& phases);

} // namespace brickyard
