/*
 * Converts between the phase lists people type or read and the indices the code uses. Text counts
 * from 1 and indices from 0, so parsing subtracts one after its checks and formatting adds one as
 * it writes. A list is taken whole or refused with an Error; no part of it is skipped.
 */
#include "core/compare/PhaseList.h"

#include <algorithm>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "core/Error.h"

namespace brickyard {

std::vector<int> ParsePhaseList(QStringView text, int phaseCount) {
    // Nine digits at most keep each number within a 32-bit int, so the toInt calls below cannot
    // overflow.
    static const QRegularExpression item(
        QStringLiteral(R"(^\s*(\d{1,9})\s*(?:-\s*(\d{1,9})\s*)?$)"));
    const auto notAList = [&text] {
        return Error(QCoreApplication::translate("brickyard::Errors",
                                                 "'%1' is not a list of phases such as 3,7-9.")
                         .arg(text));
    };
    if (text.trimmed().isEmpty()) {
        throw notAList();
    }
    std::vector<int> phases;
    // Empty parts are kept by the split and fail the pattern, so "3,,7" and "3," are refused.
    for (const QStringView part : text.split(u',')) {
        const QRegularExpressionMatch match = item.match(part.toString());
        if (!match.hasMatch()) {
            throw notAList();
        }
        const int first = match.capturedView(1).toInt();
        const int last = match.hasCaptured(2) ? match.capturedView(2).toInt() : first;
        if (last < first) {
            throw Error(
                QCoreApplication::translate("brickyard::Errors", "The range %1-%2 runs backwards.")
                    .arg(first)
                    .arg(last));
        }
        // Both ends are checked before the range is expanded, so "1-999999999" is refused without
        // filling the vector.
        for (const int phase : {first, last}) {
            if (phase < 1 || phase > phaseCount) {
                throw Error(QCoreApplication::translate(
                                "brickyard::Errors",
                                "This ROM image has phases 1 to %1; there is no phase "
                                "%2.")
                                .arg(phaseCount)
                                .arg(phase));
            }
        }
        for (int phase = first; phase <= last; ++phase) {
            phases.push_back(phase - 1);
        }
    }
    // unique removes only neighbouring repeats, hence the sort first: "7-9,3,8" gives 6, 7, 8, 2,
    // 7 and ends as 2, 6, 7, 8.
    std::sort(phases.begin(), phases.end());
    phases.erase(std::unique(phases.begin(), phases.end()), phases.end());
    return phases;
}

QString PhaseRangesText(const QList<int>& phases) {
    QStringList parts;
    for (qsizetype i = 0; i < phases.size();) {
        qsizetype end = i;
        // Extends the run while the next index is one higher. For {1, 2, 3, 4, 7} it stops at
        // position 3, giving the range 2 to 5, and the next round starts at position 4 and gives
        // 8.
        while (end + 1 < phases.size() && phases[end + 1] == phases[end] + 1) {
            ++end;
        }
        parts.append(end == i
                         ? QString::number(phases[i] + 1)
                         : QStringLiteral("%1\u2013%2").arg(phases[i] + 1).arg(phases[end] + 1));
        i = end + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace brickyard
