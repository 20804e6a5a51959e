/*
 * Reads a description's rules on how many cells of which block types a phase may hold, and
 * compares a phase's counts with them. ReadPhaseRules passes one RulesReader through the block
 * sections and then the groups, so that error texts gather in one list while wrong rules are left
 * out. CheckPhaseRules reports breaches as small records without text. BreachTypes, RuleName and
 * BreachCells need the same PhaseRules to make sense of such a record, since a group breach holds
 * an index into its groups.
 */
#include "core/rom/PhaseRules.h"

#include <bit>

#include <QCoreApplication>

#include "core/Text.h"

namespace brickyard {
namespace {

// A whole number written in decimal digits only, in 0..most.
std::optional<int> Count(QStringView text, int most) {
    const QStringView digits = TrimBlanks(text);
    // Three digits keep the value at 999 or less, so the sum below cannot overflow. "007" reads as
    // 7, but "0007" is refused.
    if (digits.isEmpty() || digits.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : digits) {
        // Compares with the ASCII digits, so a sign, a decimal point or a digit of another script
        // makes the text no number.
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= most ? std::optional<int>(value) : std::nullopt;
}

// Block types in decimal, separated by commas: "11, 12,13".
std::optional<BlockTypeSet> Types(QStringView text) {
    BlockTypeSet types = 0;
    // The split keeps empty items and Count refuses them, so "11,,12", a trailing comma or an
    // empty text spoils the whole list.
    for (const QStringView item : text.split(u',')) {
        const std::optional<int> type = Count(item, kBlockTypes - 1);
        if (!type) {
            return std::nullopt;
        }
        // "11,12" sets bits 11 and 12, which is 0x1800. A type named twice sets the same bit again
        // and changes nothing.
        types = static_cast<BlockTypeSet>(types | 1u << *type);
    }
    return types;
}

// Looks up and parses rule values, noting what is wrong. An absent key and a wrong value both come
// back as nothing, but only the wrong value adds an error. It holds the IniFile by reference, so
// the file must outlive it.
class RulesReader {
public:
    explicit RulesReader(const IniFile& ini) : ini_(ini) {}

    std::optional<int> count(const QString& section, const QString& key) {
        const std::optional<QString> text = ini_.value(section, key);
        if (!text) {
            return std::nullopt;
        }
        // A phase has kGridCells cells, so a larger limit is refused as a mistake.
        const std::optional<int> value = Count(*text, kGridCells);
        if (!value) {
            error(QCoreApplication::translate("brickyard::Errors",
                                              "[%1] %2 = %3: not a whole number from 0 to %4")
                      .arg(section, key, shown(*text))
                      .arg(kGridCells));
        }
        return value;
    }

    std::optional<BlockTypeSet> types(const QString& section, const QString& key) {
        const std::optional<QString> text = ini_.value(section, key);
        if (!text) {
            return std::nullopt;
        }
        const std::optional<BlockTypeSet> value = Types(*text);
        if (!value) {
            error(QCoreApplication::translate(
                      "brickyard::Errors",
                      "[%1] %2 = %3: not a list of block types 0 to %4 separated by commas")
                      .arg(section, key, shown(*text))
                      .arg(kBlockTypes - 1));
        }
        return value;
    }

    // The raw text lets a caller tell an absent key from one whose value did not parse.
    std::optional<QString> text(const QString& section, const QString& key) const {
        return ini_.value(section, key);
    }

    void error(const QString& message) { errors_.append(message); }
    QStringList errors() const { return errors_; }

    static QString shown(const QString& value) { return EscapeControlCharacters(value); }

private:
    const IniFile& ini_;
    QStringList errors_;
};

void ReadBlockLimits(RulesReader& read, PhaseRules& rules) {
    for (int t = 0; t < kBlockTypes; ++t) {
        const QString section = QStringLiteral("Block%1").arg(t);
        // Braces evaluate left to right, so an error in Min is listed before one in Max.
        BlockLimits limits{read.count(section, QStringLiteral("Min")),
                           read.count(section, QStringLiteral("Max"))};
        // No count can satisfy Min = 5 with Max = 3, and nothing tells which of them is wrong, so
        // both are dropped.
        if (limits.min && limits.max && *limits.min > *limits.max) {
            read.error(QCoreApplication::translate("brickyard::Errors",
                                                   "[%1] Min = %2 is more than Max = %3")
                           .arg(section)
                           .arg(*limits.min)
                           .arg(*limits.max));
            limits = {};
        }
        rules.blocks[static_cast<std::size_t>(t)] = limits;
    }
}

void ReadGroups(RulesReader& read, PhaseRules& rules) {
    const QString section = QStringLiteral("Rules");
    for (int k = 1; k <= kMaxRuleGroups; ++k) {
        const QString typesKey = QStringLiteral("Group%1").arg(k);
        const QString maxKey = QStringLiteral("Group%1Max").arg(k);
        // Fetched apart from the parsed values so that "there is no" is said only of a key that is
        // really absent. "Group1 = 11,x" with a good Group1Max gives one error, the one from
        // types().
        const std::optional<QString> typesText = read.text(section, typesKey);
        const std::optional<QString> maxText = read.text(section, maxKey);
        const std::optional<BlockTypeSet> types = read.types(section, typesKey);
        const std::optional<int> max = read.count(section, maxKey);
        if (typesText && !maxText) {
            read.error(
                QCoreApplication::translate("brickyard::Errors", "[Rules] %1 = %2: there is no %3")
                    .arg(typesKey, RulesReader::shown(*typesText), maxKey));
        } else if (maxText && !typesText) {
            read.error(
                QCoreApplication::translate(
                    "brickyard::Errors", "[Rules] %1 = %2: there is no %3 to name its block types")
                    .arg(maxKey, RulesReader::shown(*maxText), typesKey));
        }
        // Both halves must have parsed. The vector has no gaps, so the number is stored too: if
        // only Group2 and Group5 are given, they sit at indexes 0 and 1.
        if (types && max) {
            // Runs of white space are collapsed before the cut, so they do not use up the
            // permitted length.
            const QString name = read.text(section, QStringLiteral("Group%1Name").arg(k))
                                     .value_or(QString())
                                     .simplified()
                                     .left(kMaxRuleNameLength);
            rules.groups.push_back({k, *types, *max, name});
        }
    }
    // An absent or wrong Required becomes 0, which CheckPhaseRules takes as no requirement.
    rules.required = read.types(section, QStringLiteral("Required")).value_or(0);
}

} // namespace

PhaseRules ReadPhaseRules(const IniFile& description) {
    PhaseRules rules;
    RulesReader read(description);
    ReadBlockLimits(read, rules);
    ReadGroups(read, rules);
    // Copied last, because both steps above add to the reader's list.
    rules.errors = read.errors();
    return rules;
}

void CheckPhaseRules(const PhaseRules& rules, const PhaseCounts& counts,
                     std::vector<RuleBreach>& breaches) {
    for (std::size_t t = 0; t < rules.blocks.size(); ++t) {
        const BlockLimits& limits = rules.blocks[t];
        if (!limits.min && !limits.max) {
            continue;
        }
        const int found = counts[t];
        const auto type = static_cast<std::uint8_t>(t);
        // The limits themselves are allowed: with Max = 3, three cells pass and a fourth makes a
        // breach.
        if (limits.min && found < *limits.min) {
            breaches.push_back({RuleBreach::Kind::BlockMin, type, found, *limits.min});
        }
        if (limits.max && found > *limits.max) {
            breaches.push_back({RuleBreach::Kind::BlockMax, type, found, *limits.max});
        }
    }
    for (std::size_t g = 0; g < rules.groups.size(); ++g) {
        const GroupRule& group = rules.groups[g];
        int found = 0;
        // Visits the set bits from the lowest up, as types & (types - 1) clears the lowest one:
        // 0x1800 gives type 11, leaves 0x1000, gives type 12 and ends at 0.
        for (unsigned types = group.types; types != 0; types &= types - 1) {
            found += counts[static_cast<std::size_t>(std::countr_zero(types))];
        }
        if (found > group.max) {
            // The index is the group's place in the vector, not its number in the description;
            // RuleName turns it back into the number.
            breaches.push_back(
                {RuleBreach::Kind::GroupMax, static_cast<std::uint8_t>(g), found, group.max});
        }
    }
    if (rules.required != 0) {
        bool present = false;
        // One present type is enough, so the loop stops at the first one found.
        for (unsigned types = rules.required; types != 0 && !present; types &= types - 1) {
            present = counts[static_cast<std::size_t>(std::countr_zero(types))] > 0;
        }
        if (!present) {
            // The index means nothing for this kind; found 0 and limit 1 say that one cell was
            // needed and none was there.
            breaches.push_back({RuleBreach::Kind::Required, 0, 0, 1});
        }
    }
}

BlockTypeSet BreachTypes(const PhaseRules& rules, const RuleBreach& breach) {
    switch (breach.kind) {
    case RuleBreach::Kind::BlockMin:
    case RuleBreach::Kind::BlockMax:
        return static_cast<BlockTypeSet>(1u << breach.index);
    case RuleBreach::Kind::GroupMax:
        // at() throws std::out_of_range if the breach is paired with rules that have too few
        // groups.
        return rules.groups.at(breach.index).types;
    case RuleBreach::Kind::Required:
        return rules.required;
    }
    return 0;
}

QString RuleName(const PhaseRules& rules, const RuleBreach& breach) {
    switch (breach.kind) {
    case RuleBreach::Kind::BlockMin:
        return QStringLiteral("Block%1Min").arg(breach.index);
    case RuleBreach::Kind::BlockMax:
        return QStringLiteral("Block%1Max").arg(breach.index);
    case RuleBreach::Kind::GroupMax:
        return QStringLiteral("Group%1Max").arg(rules.groups.at(breach.index).number);
    case RuleBreach::Kind::Required:
        return QStringLiteral("Required");
    }
    return {};
}

std::vector<int> BreachCells(const PhaseRules& rules, const RuleBreach& breach,
                             const LevelGrid& grid) {
    // For a minimum these are the cells that are there, not the ones lacking. For Required the
    // list is empty if the grid is the one that was counted.
    const BlockTypeSet types = BreachTypes(rules, breach);
    std::vector<int> cells;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // The mask keeps the shift within the set's 16 bits even if a cell has higher bits set.
        if ((types >> (grid[i] & 0x0F) & 1u) != 0) {
            cells.push_back(static_cast<int>(i));
        }
    }
    return cells;
}

BlockTypeSet TypeSet(std::initializer_list<int> types) {
    BlockTypeSet set = 0;
    for (const int type : types) {
        // Types must be 0 to 15, the bits that BlockTypeSet has room for.
        set = static_cast<BlockTypeSet>(set | 1u << type);
    }
    return set;
}

std::vector<int> TypesOf(BlockTypeSet types) {
    std::vector<int> list;
    // Counting up gives ascending order: 0x1800 becomes 11, 12.
    for (int t = 0; t < kBlockTypes; ++t) {
        if ((types >> t & 1u) != 0) {
            list.push_back(t);
        }
    }
    return list;
}

} // namespace brickyard
