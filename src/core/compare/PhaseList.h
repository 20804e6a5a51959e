#pragma once

#include <vector>

#include <QStringView>

namespace brickyard {

// The phases a list such as "3,7-9" names (1-based, as users count), as
// ascending 0-based indices without repeats. Throws Error for anything but
// numbers and ranges separated by commas, a range that runs backwards, or a
// phase outside 1..phaseCount.
std::vector<int> ParsePhaseList(QStringView text, int phaseCount);

} // namespace brickyard
