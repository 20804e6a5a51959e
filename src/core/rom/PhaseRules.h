#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/rom/BlockCounts.h"
#include "core/rom/IniFile.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {

// Block types as a set: bit t for type t.
using BlockTypeSet = std::uint16_t;
static_assert(kBlockTypes <= 16);

// How many cells of one block type a phase may hold.
struct BlockLimits {
    std::optional<int> min;
    std::optional<int> max;
    friend bool operator==(const BlockLimits&, const BlockLimits&) = default;
};

// At most `max` cells of the group's types together in a phase.
struct GroupRule {
    // k of the description's Group<k>.
    int number = 0;
    BlockTypeSet types = 0;
    int max = 0;
    // What the editor calls the group: Group<k>Name, or empty.
    QString name;
    friend bool operator==(const GroupRule&, const GroupRule&) = default;
};

// Groups are Group1 to Group16 of [Rules].
inline constexpr int kMaxRuleGroups = 16;
// A group's name is cut to this many characters, as a block's is.
inline constexpr int kMaxRuleNameLength = 32;

// What a sound phase holds, as the description says: per block type
// ([Block<n>] Min, Max), per group ([Rules] Group<k>, Group<k>Max) and the
// types of which each phase needs at least one ([Rules] Required).
struct PhaseRules {
    std::array<BlockLimits, kBlockTypes> blocks{};
    std::vector<GroupRule> groups;
    // None when empty.
    BlockTypeSet required = 0;
    // Every rule value the description got wrong, naming its key, as the
    // user reads it; a wrong rule is left out and every other rule holds.
    QStringList errors;

    friend bool operator==(const PhaseRules&, const PhaseRules&) = default;
};

// Reads the rules of a description. Never throws: what is wrong goes into
// `errors`.
PhaseRules ReadPhaseRules(const IniFile& description);

// One rule a phase breaks.
struct RuleBreach {
    enum class Kind : std::uint8_t { BlockMin, BlockMax, GroupMax, Required };
    Kind kind = Kind::BlockMax;
    // The block type, or the group's index in PhaseRules::groups.
    std::uint8_t index = 0;
    int found = 0;
    int limit = 0;
    friend bool operator==(const RuleBreach&, const RuleBreach&) = default;
};

// Appends every rule the counts break, in a fixed order: block limits by
// type, the groups, Required.
void CheckPhaseRules(const PhaseRules& rules, const PhaseCounts& counts,
                     std::vector<RuleBreach>& breaches);

// The block types a breach counts.
BlockTypeSet BreachTypes(const PhaseRules& rules, const RuleBreach& breach);
// The rule's name for scripts: Block<n>Min, Block<n>Max, Group<k>Max or
// Required.
QString RuleName(const PhaseRules& rules, const RuleBreach& breach);
// The cells (row * kGridColumns + column) that hold a type the breach counts.
std::vector<int> BreachCells(const PhaseRules& rules, const RuleBreach& breach,
                             const LevelGrid& grid);

// The set of the types, and its members in order.
BlockTypeSet TypeSet(std::initializer_list<int> types);
std::vector<int> TypesOf(BlockTypeSet types);

} // namespace brickyard
