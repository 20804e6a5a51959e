/*
 * Turns the rule breaches held by the statistics object into list entries and keeps the two in
 * step. A reset rebuilds the list, while an update of one phase takes out and relists that phase's
 * entries alone. An entry carries only its phase and the breach's index, so choosing it looks the
 * breach up again before the jump and the marking. The set of broken phases is filled and emptied
 * along with the entries, decides the summary text and is sent out after each change.
 */
#include "app/views/ProblemsDock.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "app/views/MarkedTypes.h"
#include "core/document/DocumentStatistics.h"
#include "core/document/RomDocument.h"

namespace brickyard {
namespace {

// An entry's data: its phase (-1 for a rule the description got wrong) and
// the breach's place among the phase's.
constexpr int kPhaseRole = Qt::UserRole;
constexpr int kBreachRole = Qt::UserRole + 1;

int PhaseOf(const QListWidgetItem* item) {
    return item->data(kPhaseRole).toInt();
}

} // namespace

ProblemsDock::ProblemsDock(const DocumentStatistics& statistics, RomDocument& document,
                           MarkedTypes& marks, QWidget* parent)
    : QDockWidget(tr("Problems"), parent), statistics_(statistics), document_(document),
      marks_(marks), summary_(new QLabel(this)), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("dckProblems"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    toggleViewAction()->setObjectName(QStringLiteral("actShowProblems"));
    toggleViewAction()->setText(tr("P&roblems"));
    summary_->setObjectName(QStringLiteral("lblProblems"));
    summary_->setWordWrap(true);
    list_->setObjectName(QStringLiteral("lstProblems"));

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    setWidget(body);

    connect(&statistics_, &DocumentStatistics::reset, this, &ProblemsDock::rebuild);
    connect(&statistics_, &DocumentStatistics::phaseUpdated, this, &ProblemsDock::updatePhase);
    // Where the platform activates on a single click both signals can arrive; the second run only
    // repeats the same jump and marks.
    connect(list_, &QListWidget::itemClicked, this, &ProblemsDock::goToProblem);
    connect(list_, &QListWidget::itemActivated, this, &ProblemsDock::goToProblem);
    // Fills the panel from statistics that may already hold an image. The signal emitted here
    // comes before a caller can connect to the new panel.
    rebuild();
}

void ProblemsDock::rebuild() {
    list_->clear();
    broken_.clear();
    const ImageStatistics& statistics = statistics_.statistics();
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const QString& error : statistics.rules().errors) {
        auto* item = new QListWidgetItem(warning, tr("Description: %1").arg(error), list_);
        // -1 sorts before phase 0, so the row search in listPhase passes over these entries and
        // they stay at the top.
        item->setData(kPhaseRole, -1);
    }
    for (const int phase : statistics.brokenPhases()) {
        listPhase(phase);
    }
    showSummary();
    emit brokenPhasesChanged(broken_);
}

void ProblemsDock::updatePhase(int phase, bool breachesChanged) {
    if (!breachesChanged) {
        // Entries depend on the breaches alone, so the list keeps its rows, selection and scroll
        // position through other edits.
        return;
    }
    removePhase(phase);
    listPhase(phase);
    showSummary();
    emit brokenPhasesChanged(broken_);
}

void ProblemsDock::removePhase(int phase) {
    // Runs from the bottom up because taking a row out shifts the rows below it. takeItem hands
    // the entry over, so it must be deleted here.
    for (int row = list_->count() - 1; row >= 0; --row) {
        if (PhaseOf(list_->item(row)) == phase) {
            delete list_->takeItem(row);
        }
    }
    broken_.remove(phase);
}

// Expects the phase to have no entries yet, which is why updatePhase removes them first. With
// entries of phases -1, 3 and 7 in the list, phase 5 goes in at row 2, and its breaches follow
// each other from there in their own order. A phase without breaches leaves both the list and the
// set untouched.
void ProblemsDock::listPhase(int phase) {
    const std::vector<RuleBreach>& breaches = statistics_.statistics().breaches(phase);
    if (breaches.empty()) {
        return;
    }
    broken_.insert(phase);
    // After the entries of the phases before it.
    int row = 0;
    while (row < list_->count() && PhaseOf(list_->item(row)) < phase) {
        ++row;
    }
    for (std::size_t b = 0; b < breaches.size(); ++b) {
        auto* item = new QListWidgetItem(BreachText(document_.layout(), phase, breaches[b]));
        item->setData(kPhaseRole, phase);
        item->setData(kBreachRole, static_cast<int>(b));
        list_->insertItem(row++, item);
    }
}

void ProblemsDock::showSummary() {
    const ImageStatistics& statistics = statistics_.statistics();
    const PhaseRules& rules = statistics.rules();
    // A block's limits count as a rule when either its minimum or its maximum is set.
    const bool hasRules = rules.required != 0 || !rules.groups.empty() ||
                          std::any_of(rules.blocks.begin(), rules.blocks.end(),
                                      [](const BlockLimits& l) { return l.min || l.max; });
    if (statistics.phaseCount() == 0) {
        summary_->setText(tr("No image is open."));
    } else if (!hasRules && rules.errors.isEmpty()) {
        summary_->setText(tr("The description gives no rules for phases."));
    } else if (broken_.isEmpty()) {
        summary_->setText(tr("Every phase meets the description's rules."));
    } else {
        summary_->setText(tr("%n phases break the description's rules:", nullptr,
                             static_cast<int>(broken_.size())));
    }
}

void ProblemsDock::goToProblem(QListWidgetItem* item) {
    const int phase = item == nullptr ? -1 : PhaseOf(item);
    const ImageStatistics& statistics = statistics_.statistics();
    if (phase < 0 || phase >= statistics.phaseCount()) {
        return;
    }
    const auto b = static_cast<std::size_t>(item->data(kBreachRole).toInt());
    const std::vector<RuleBreach>& breaches = statistics.breaches(phase);
    // The index was stored when the entry was made, so it is checked against the breaches as they
    // are now.
    if (b >= breaches.size()) {
        return;
    }
    // Worked out before the jump, since breaches refers to a list owned by the statistics and the
    // jump may set off other code.
    const BlockTypeSet types = BreachTypes(statistics.rules(), breaches[b]);
    document_.jumpTo(phase);
    marks_.mark(types);
}

} // namespace brickyard
