#include "demo/DemoPhases.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "demo/DemoTiles.h"

namespace brickyard::demo {
namespace {

constexpr int kTop = 0;
constexpr int kGround = kGridRows - 1;
constexpr int kHalf = kGridColumns / 2;

// Small and deterministic: the same phase number always gives the same phase.
class Dice {
public:
    explicit Dice(int phase) : state_(0x9E3779B9u * static_cast<std::uint32_t>(phase + 1)) {}

    int below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(n));
    }
    std::uint8_t pick(std::initializer_list<std::uint8_t> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }
    std::uint8_t enemy() { return pick({kRobot, kGhost, kSpiky, kCrab, kFirebird}); }
    std::uint8_t wall() { return pick({kBrickWall, kBrickWall, kCrackedWall}); }

private:
    std::uint32_t state_;
};

bool isLadder(std::uint8_t type) {
    return type == kLadder || type == kLadderShaft;
}

class Phase {
public:
    std::uint8_t at(int row, int column) const {
        return grid_[static_cast<std::size_t>(row * kGridColumns + column)];
    }
    void put(int row, int column, std::uint8_t type) {
        if (row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns) {
            grid_[static_cast<std::size_t>(row * kGridColumns + column)] = type;
        }
    }
    void across(int row, int first, int last, std::uint8_t type) {
        for (int c = first; c <= last; ++c) {
            put(row, c, type);
        }
    }
    void down(int column, int first, int last, std::uint8_t type) {
        for (int r = first; r <= last; ++r) {
            put(r, column, type);
        }
    }
    // The left half copied onto the right, mirrored.
    void mirror() {
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kHalf; ++c) {
                put(r, kGridColumns - 1 - c, at(r, c));
            }
        }
    }
    // An empty cell that does not stand over the top of a ladder, so every
    // ladder can be climbed off.
    bool free(int row, int column) const {
        return at(row, column) == kEmpty && (row == kGround || !isLadder(at(row + 1, column)));
    }
    // Puts the type into `count` free cells of the rows and columns given.
    void scatter(Dice& dice, int count, std::uint8_t type, int firstRow, int lastRow,
                 int firstColumn, int lastColumn) {
        for (int tries = 0; count > 0 && tries < 64; ++tries) {
            const int r = firstRow + dice.below(lastRow - firstRow + 1);
            const int c = firstColumn + dice.below(lastColumn - firstColumn + 1);
            if (free(r, c)) {
                put(r, c, type);
                --count;
            }
        }
    }
    // Whatever stands on the top end of a ladder goes, so the ladder leads
    // somewhere.
    void clearLadderTops() {
        for (int r = 1; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c) {
                const std::uint8_t above = at(r - 1, c);
                if (isLadder(at(r, c)) && !isLadder(above) && above < kRobot) {
                    put(r - 1, c, kEmpty);
                }
            }
        }
    }
    const LevelGrid& grid() const { return grid_; }

private:
    LevelGrid grid_{};
};

// Four ladder columns of type-1 ladders and ladder shafts in alternating
// runs, so every way in which they join shows up; walls and bombs between.
void scaffold(Phase& p, int v, Dice& dice) {
    const int outer = 1 + v % 2;
    const int inner = 4;
    for (int r = 1; r <= kGround; ++r) {
        p.put(r, outer, ((r + v) / 2) % 2 == 0 ? kLadderShaft : kLadder);
    }
    for (int r = 2 + v % 3; r <= kGround; ++r) {
        p.put(r, inner, ((r + v + 1) / 2) % 2 == 0 ? kLadder : kLadderShaft);
    }
    for (int r = 2; r <= kGround; r += 3) {
        p.put(r, outer == 1 ? 0 : 3, dice.wall());
        p.put(r, outer == 1 ? 2 : 0, kBrickWall);
    }
    p.put(3, 5, kBomb);
    p.put(6, 5, kBomb);
    p.scatter(dice, 1 + v % 2, kBomb, 1, kGround, 0, kHalf - 1);
    p.mirror();
    p.put(kGround, 5, dice.enemy());
    p.put(kTop, 6, dice.enemy());
}

// One ladder a floor, switching sides, with a row of walls to clear on the way.
void switchback(Phase& p, int v, Dice& dice) {
    const bool leftFirst = v % 2 == 0;
    for (int r = 1; r <= kGround; ++r) {
        const bool left = (r % 2 == 1) == leftFirst;
        p.put(r, left ? 1 : kGridColumns - 2, kLadder);
        const int gap = 3 + (r * (v + 1)) % 6;
        for (int c = 3; c <= 8; ++c) {
            if (c != gap) {
                p.put(r, c, (c + r + v) % 3 == 0 ? kCrackedWall : kBrickWall);
            }
        }
        if ((r + v) % 3 == 0) {
            p.put(r, left ? kGridColumns - 1 : 0, kBomb);
        }
    }
    p.put(kGround, leftFirst ? 10 : 2, dice.enemy());
    p.put(kTop, 5 + v % 2, dice.enemy());
    p.scatter(dice, 2, kDrum, 1, kGround, 0, kGridColumns - 1);
}

// Stepped walls rising to a peak with bombs on top; ladders up both sides.
void pyramid(Phase& p, int v, Dice& dice) {
    const int peak = 2 + v % 3;
    for (int r = peak; r <= kGround; ++r) {
        const int width = std::min(r - peak, 4);
        for (int c = kHalf - 1 - width; c <= kHalf - 1; ++c) {
            p.put(r, c, (r + c) % 2 == 0 ? kBrickWall : kCrackedWall);
        }
    }
    p.put(peak - 1, kHalf - 1, kBomb);
    const std::uint8_t ladder = v % 4 < 2 ? kLadder : kLadderShaft;
    p.down(0, peak - 1, kGround, ladder);
    if (v >= 5) {
        p.put(kGround, 1, kDoor);
    }
    p.scatter(dice, 1, kBomb, 1, peak, 1, kHalf - 2);
    p.mirror();
    // One throw after the other: the order of a call's arguments is the
    // compiler's, and the demo must be the same bytes from every build.
    const std::uint8_t enemy = dice.enemy();
    const int column = dice.below(kGridColumns);
    p.put(kTop, column, enemy);
    p.put(peak - 1, 3 + v % 2, dice.enemy());
}

// Pillars hold up floors of walls; two ladder stacks climb the middle.
void colonnade(Phase& p, int v, Dice& dice) {
    const int pillar = v % 2;
    const int pillar2 = 3 + v % 2;
    const int top = 1 + v % 3;
    p.down(pillar, top, kGround, kPillar);
    p.down(pillar2, top, kGround, kPillar);
    for (int r = top; r <= kGround; r += 2) {
        for (int c = pillar + 1; c < pillar2; ++c) {
            p.put(r, c, dice.wall());
        }
    }
    p.down(kHalf - 1, top, kGround, v % 3 == 0 ? kLadderShaft : kLadder);
    p.put(kGround, pillar2 + 1 == kHalf - 1 ? pillar2 - 1 : pillar2 + 1, kDrum);
    p.scatter(dice, 2, kBomb, top, kGround, 0, kHalf - 1);
    p.mirror();
    p.put(top - 1, 2 + v % 8, dice.enemy());
}

// Chequered rows of walls and bombs, tall ladders at both edges.
void chequers(Phase& p, int v, Dice& dice) {
    const int first = 1 + v % 2;
    for (int r = first; r <= kGround; r += 2) {
        for (int c = 2; c <= 9; ++c) {
            const int square = (r / 2 + c + v) % 4;
            p.put(r, c, square == 0 ? kBomb : square == 2 ? kCrackedWall : kBrickWall);
        }
    }
    p.down(0, 1, kGround, kLadder);
    p.down(kGridColumns - 1, 1, kGround, v % 3 == 1 ? kLadderShaft : kLadder);
    for (int r = first + 1; r < kGround; r += 2) {
        p.put(r, 2 + (r + v) % 8, dice.enemy());
    }
}

// Two ladder shafts from top to bottom, steel shelves and drums between.
void shafts(Phase& p, int v, Dice& dice) {
    const int column = 2 + v % 2;
    const int top = 1 + v % 3;
    p.down(column, top, kGround, kLadderShaft);
    p.put(kGround, 0, kDoor);
    for (int r = 3; r < kGround; r += 2) {
        p.across(r, column + 1, kHalf - 1, kSteelPlate);
    }
    p.put(kGround, kHalf - 1, kDrum);
    p.put(kGround, kHalf - 2, (v % 2) ? kCrate : kDrum);
    p.scatter(dice, 2, kCrate, 1, kGround, 0, column - 1);
    p.mirror();
    p.put(2, 5 + v % 2, dice.enemy());
    p.put(kGround - 1 - v % 2, 0, dice.enemy());
}

// Two storeys of rooms with doors at the ends and steel walls between rooms.
void rooms(Phase& p, int v, Dice& dice) {
    for (const int floor : {3, kGround}) {
        p.put(floor, 0, kDoor);
        p.put(floor, kGridColumns - 1, kDoor);
        const int divider = 4 + (v + floor) % 3;
        p.put(floor, divider, kSteelPlate);
        p.put(floor - 1, divider, kSteelPlate);
        p.put(floor, divider + 1 + v % 2, kDrum);
        p.put(floor, 2 + v % 2, dice.wall());
        p.put(floor - 1, 9 - v % 3, kBomb);
    }
    p.down(2 + v % 2 * 7, 4, kGround - 1, kLadder);
    p.put(kGround, 2 + v % 2 * 7, kLadder);
    p.down(9 - v % 2 * 7, 1, 3, kLadder);
    p.put(5, 6, dice.enemy());
    p.put(1, 5, dice.enemy());
}

// Rings of walls around a heart of bombs.
void diamond(Phase& p, int v, Dice& dice) {
    const int centre = 3 + v % 2;
    for (int r = 1; r <= kGround; ++r) {
        for (int c = 2; c < kHalf; ++c) {
            const int d = std::abs(r - centre) + (kHalf - 1 - c);
            if (d == 3) {
                p.put(r, c, kBrickWall);
            } else if (d == 2) {
                p.put(r, c, v % 3 == 0 ? kCrackedWall : kEmpty);
            } else if (d < 2) {
                p.put(r, c, d == 0 ? kBomb : kCrackedWall);
            }
        }
    }
    p.down(1, 1, kGround, v % 2 ? kLadderShaft : kLadder);
    p.scatter(dice, 1, kDrum, kGround, kGround, 2, kHalf - 1);
    p.mirror();
    p.put(kTop, 5 + v % 2, dice.enemy());
    p.put(kGround, 3 + v % 6, dice.enemy());
}

// Steel bridges reaching out from alternate sides, joined by ladders.
void bridges(Phase& p, int v, Dice& dice) {
    for (int r = 2; r <= kGround; r += 2) {
        const bool fromLeft = (r / 2 + v) % 2 == 0;
        const int length = 6 + (r + v) % 3;
        const int first = fromLeft ? 0 : kGridColumns - length;
        p.across(r, first, first + length - 1, kSteelPlate);
        const int end = fromLeft ? length : kGridColumns - length - 1;
        p.down(end, r - 1, r, kLadder);
        p.put(r - 1, fromLeft ? 1 + v % 3 : kGridColumns - 2 - v % 3, kCrate);
    }
    p.put(kGround, 5, kBomb);
    p.scatter(dice, 2, kBomb, 1, kGround, 0, kGridColumns - 1);
    p.put(kTop, 2 + v % 8, dice.enemy());
    p.put(3, 4 + v % 4, kFirebird);
}

// A staircase of walls with a ladder beside every step.
void stairs(Phase& p, int v, Dice& dice) {
    const bool rising = v % 2 == 0;
    for (int r = 1; r <= kGround; ++r) {
        const int step = rising ? kGridColumns - 1 - r : r;
        p.across(r, rising ? step : 0, rising ? kGridColumns - 1 : step, dice.wall());
        p.put(r, rising ? step - 1 : step + 1, v % 3 == 2 ? kLadderShaft : kLadder);
    }
    p.put(kGround, rising ? 0 : kGridColumns - 1, kDoor);
    p.scatter(dice, 3, kBomb, 1, kGround, 0, kGridColumns - 1);
    p.put(kTop, rising ? 2 : 9, dice.enemy());
    p.put(4, rising ? 1 : 10, dice.enemy());
}

// More enemies along the top than the demo description's rules allow a
// phase: the phase that shows what a broken rule looks like.
void crowd(Phase& p) {
    constexpr int kEnemies = 8;
    int enemies = static_cast<int>(std::count_if(p.grid().begin(), p.grid().end(),
                                                 [](std::uint8_t t) { return t >= kRobot; }));
    constexpr std::uint8_t kCrowd[] = {kGhost, kRobot, kCrab, kSpiky, kFirebird, kGhost, kRobot};
    for (int c = 0, next = 0; c < kGridColumns && enemies < kEnemies; ++c) {
        if (p.free(kTop, c)) {
            p.put(kTop, c, kCrowd[static_cast<std::size_t>(next++) % std::size(kCrowd)]);
            ++enemies;
        }
    }
}

using Theme = void (*)(Phase&, int, Dice&);
constexpr Theme kThemes[] = {scaffold, switchback, pyramid, colonnade, chequers,
                             shafts,   rooms,      diamond, bridges,   stairs};
constexpr int kThemeCount = static_cast<int>(std::size(kThemes));

} // namespace

std::vector<LevelGrid> MakeDemoPhases() {
    std::vector<LevelGrid> phases;
    for (int n = 0; n < kDemoPhaseCount; ++n) {
        Phase phase;
        Dice dice(n);
        kThemes[n % kThemeCount](phase, n / kThemeCount, dice);
        phase.clearLadderTops();
        if (n == kCrowdedPhase) {
            crowd(phase);
        }
        phases.push_back(phase.grid());
    }
    return phases;
}

} // namespace brickyard::demo
