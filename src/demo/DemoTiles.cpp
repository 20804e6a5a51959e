/*
 * Draws the demo's block, character and digit art in code and turns it into pattern table bytes
 * plus lists of tile numbers. Each drawing starts as a Picture of colour indices; encodeTile packs
 * its 8x8 squares into planar bytes, and a PatternTable numbers them, reusing the number of a tile
 * it already holds. MakeDemoGraphics drives this with two tables, one for blocks and digits and
 * one for characters, so a tile number means something only together with its table. Numbers
 * follow the order of first use, so reordering the calls there changes the resulting bytes. The
 * tables' bytes are copied out last, once every drawing has been added.
 */
#include "demo/DemoTiles.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string_view>

namespace brickyard::demo {
namespace {

constexpr int kTile = 8;
constexpr int kBlockWidth = 16;
constexpr int kContentHeight = 24; // above the floor girder, which is the bottom tile row

// Sub-palettes 0..3 colour the blocks, 4..7 the characters. Colour 1 of every
// block sub-palette is the girder orange and colour 3 is white, so floors and
// ladders look the same whichever block they belong to. Characters have $0F
// as colour 0: the editor leaves such pixels transparent.
constexpr LevelPaletteBytes kLevelPalettes = {
    0x0F, 0x27, 0x00, 0x30, // 0 steel: girders, ladders, pillars, plates
    0x0F, 0x27, 0x16, 0x30, // 1 brick red
    0x0F, 0x27, 0x17, 0x30, // 2 wood brown
    0x0F, 0x27, 0x12, 0x30, // 3 blue: bombs and drums
    0x0F, 0x01, 0x21, 0x30, // 4 robot blue
    0x0F, 0x0A, 0x2A, 0x30, // 5 ghost green
    0x0F, 0x04, 0x24, 0x30, // 6 spiky purple
    0x0F, 0x06, 0x27, 0x38, // 7 fiery orange
};
// Each value is the index of a group of four bytes in kLevelPalettes, so the two must keep the
// same order. Block art uses 0 to 3 and characters 4 to 7.
enum SubPalette : std::uint8_t {
    kSteel,
    kBrick,
    kWood,
    kBlue,
    kRobotPal,
    kGhostPal,
    kSpikyPal,
    kFirePal
};

// A drawing in 2-bit colour indices.
class Picture {
public:
    // Every pixel starts as colour 0, so a drawing only has to set what differs from the
    // background.
    Picture(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), 0) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Unlike set, this does not check its coordinates: the caller must keep x and y inside the
    // picture.
    std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, int colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            pixels_[index(x, y)] = static_cast<std::uint8_t>(colour);
        }
    }
    // Inclusive corners.
    void fill(int x0, int y0, int x1, int y1, int colour) {
        // Goes through set, so parts outside the picture are clipped, and a corner pair in the
        // wrong order draws nothing.
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                set(x, y, colour);
            }
        }
    }
    // Art rows: '.' is colour 0, '1'..'3' the others, ' ' keeps what is there.
    void draw(int x0, int y0, std::initializer_list<std::string_view> rows) {
        int y = y0;
        for (const std::string_view row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                // Rows may differ in length, because pixels past the end of a row are left alone
                // just like those under a space. '.' on the other hand erases to colour 0.
                if (row[i] != ' ') {
                    set(x0 + static_cast<int>(i), y, row[i] == '.' ? 0 : row[i] - '0');
                }
            }
            ++y;
        }
    }
    // Copies the left half onto the right half, mirrored.
    void mirrorLeftHalf() {
        for (int y = 0; y < height_; ++y) {
            // Reads from the left half and writes to the right, so no pixel is read after being
            // changed. At width 16, column 0 goes to 15 and column 7 to 8.
            for (int x = 0; x < width_ / 2; ++x) {
                set(width_ - 1 - x, y, at(x, y));
            }
        }
    }
    // Colour 0 is copied too, so the pasted picture replaces what was beneath it instead of
    // showing it through.
    void paste(int x0, int y0, const Picture& other) {
        for (int y = 0; y < other.height(); ++y) {
            for (int x = 0; x < other.width(); ++x) {
                set(x0 + x, y0 + y, other.at(x, y));
            }
        }
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

using TileBytes = std::array<std::uint8_t, 16>;

// The console's planar format: bytes 0..7 hold bit 0 of each row's colour
// indices, bytes 8..15 bit 1; the leftmost pixel is the most significant bit.
TileBytes encodeTile(const Picture& picture, int tileX, int tileY) {
    // Starts with all bits clear, since the loops below only ever set bits. A row whose first
    // three pixels are 1, 2, 3 and the rest 0 gives 0xA0 in the low plane (pixels 0 and 2) and
    // 0x60 in the high plane (pixels 1 and 2).
    TileBytes bytes{};
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const int colour = picture.at(tileX * kTile + x, tileY * kTile + y);
            const auto bit = static_cast<std::uint8_t>(0x80 >> x);
            if (colour & 1) {
                bytes[static_cast<std::size_t>(y)] |= bit;
            }
            if (colour & 2) {
                // The high plane lies 8 bytes after the low one, so row 2 goes to bytes 2 and 10.
                bytes[static_cast<std::size_t>(y + kTile)] |= bit;
            }
        }
    }
    return bytes;
}

// Hands out tile numbers, storing each distinct tile once; tile 0 is blank.
class PatternTable {
public:
    // Interning the all-zero tile first is what gives it number 0; later blank squares of any
    // picture then find it in the map.
    PatternTable() : bytes_(kPatternTableBytes, 0) { intern(TileBytes{}); }

    std::uint8_t intern(const TileBytes& tile) {
        // The lookup comes before the check for a full table, so a drawing made of known tiles
        // still works when all 256 numbers are taken.
        if (const auto found = numbers_.find(tile); found != numbers_.end()) {
            return found->second;
        }
        // A 257th tile would get number 256, which wraps to 0 in a byte and would overwrite the
        // blank tile, hence the exception.
        if (numbers_.size() == 256) {
            throw std::logic_error("the demo drawings need more than 256 tiles");
        }
        // The map's size is the next free number, as entries are added one at a time and none is
        // removed. It also fixes where the tile's 16 bytes go: tile 3 starts at byte 48.
        const auto number = static_cast<std::uint8_t>(numbers_.size());
        std::copy(tile.begin(), tile.end(), bytes_.begin() + number * 16);
        numbers_.emplace(tile, number);
        return number;
    }

    // The picture's tiles row by row.
    TileList tiles(const Picture& picture) {
        // The list runs left to right, then down: a 16x32 block gives 8 numbers, a 16x24 character
        // 6 and an 8x24 one 3. The divisions drop any rest, so picture sides should be multiples
        // of 8.
        TileList list;
        for (int ty = 0; ty < picture.height() / kTile; ++ty) {
            for (int tx = 0; tx < picture.width() / kTile; ++tx) {
                list.push_back(intern(encodeTile(picture, tx, ty)));
            }
        }
        return list;
    }

    const ByteArray& bytes() const { return bytes_; }

private:
    ByteArray bytes_;
    // Keyed by the tile's bytes, so two squares match only if all 64 pixels are equal; a mirrored
    // tile counts as a different one.
    std::map<TileBytes, std::uint8_t> numbers_;
};

// --- The floor under every block ---------------------------------------------

Picture girder() {
    // The left and right halves are identical, so the whole girder costs one stored tile, used
    // twice.
    Picture p(kBlockWidth, kTile);
    p.draw(0, 0,
           {"1111111111111111", //
            "11....1111....11", //
            ".11..11..11..11.", //
            "..1111....1111..", //
            "..1111....1111..", //
            ".11..11..11..11.", //
            "11....1111....11", //
            "1111111111111111"});
    return p;
}

// Ladder rails at x 3..4 and 11..12 with a rung every 8 rows, counted from
// the top of the cell so rungs stay evenly spaced through floors and cells.
void drawLadder(Picture& p, int y0, int y1, int cellY) {
    for (int y = y0; y <= y1; ++y) {
        p.fill(3, y, 4, y, 3);
        p.fill(11, y, 12, y, 3);
        // cellY is the height of the picture's top row within the 32-row cell. Contents pass 0 and
        // get rungs at rows 3, 11 and 19; floors pass 24, so their row 3 is cell row 27, and the
        // next cell's first rung follows 8 rows later.
        if ((cellY + y) % 8 == 3) {
            p.fill(5, y, 10, y, 3);
        }
    }
}

// A ladder coming up through the floor: the girder is cut around it.
Picture ladderHole() {
    Picture p = girder();
    // The opening must be cleared before the ladder is drawn, or the girder's pattern would show
    // between the rungs. Columns 0 to 2 and 13 to 15 keep the girder.
    p.fill(3, 0, 12, kTile - 1, 0);
    drawLadder(p, 0, kTile - 1, kContentHeight);
    return p;
}

// The brick walls of a ladder shaft, x 0..2 and 13..15.
void drawShaftWalls(Picture& p, int y0, int y1, int cellY) {
    for (int y = y0; y <= y1; ++y) {
        // A mortar line falls on every fourth row. The floor's cellY of 24 is a multiple of 4, so
        // the brick courses run on without a jump from contents to floor.
        const bool mortar = (cellY + y) % 4 == 3;
        for (const int x : {0, 1, 14, 15}) {
            p.set(x, y, mortar ? 0 : 2);
        }
        // The inner edge is drawn on mortar rows too, giving an unbroken line between the wall and
        // the ladder.
        p.set(2, y, 1);
        p.set(13, y, 1);
    }
}

// A shaft going on through the floor into the shaft below.
Picture shaftHole() {
    // Starts from an empty picture, not from the girder: walls and ladder together replace the
    // floor, so stacked shafts look like one.
    Picture p(kBlockWidth, kTile);
    drawShaftWalls(p, 0, kTile - 1, kContentHeight);
    drawLadder(p, 0, kTile - 1, kContentHeight);
    return p;
}

// --- Block contents, 16 x 24 above the floor ----------------------------------

void drawBricks(Picture& p) {
    for (int y = 0; y < kContentHeight; ++y) {
        const int course = y / 4;
        for (int x = 0; x < kBlockWidth; ++x) {
            // Courses are 4 rows high and bricks 8 pixels wide, with odd courses shifted by half a
            // brick. Course 0 has its upright joints at x 7 and 15, course 1 at x 3 and 11.
            const bool joint = y % 4 == 3 || (x + (course % 2) * 4) % 8 == 7;
            // The lit pixel is the top left corner of a brick: x 0 and 8 in even courses, 4 and 12
            // in odd ones. It cannot fall on a joint, which needs a remainder of 3 for the row or
            // 7 for the column.
            const bool lit = y % 4 == 0 && (x + (course % 2) * 4) % 8 == 0;
            p.set(x, y, joint ? 0 : lit ? 3 : 2);
        }
    }
}

Picture ladderContent() {
    Picture p(kBlockWidth, kContentHeight);
    drawLadder(p, 0, kContentHeight - 1, 0);
    return p;
}

Picture brickWall() {
    Picture p(kBlockWidth, kContentHeight);
    drawBricks(p);
    return p;
}

Picture crackedWall() {
    // Works on a finished brick wall, so the bricks around the damage line up with those of an
    // intact wall beside it.
    Picture p = brickWall();
    // A crack two pixels wide wandering down the wall, lit on its right edge.
    constexpr int crack[kContentHeight] = {9,  9, 8, 8, 7, 7, 7, 8, 9, 9, 10, 10,
                                           10, 9, 8, 8, 7, 6, 6, 6, 7, 8, 8,  9};
    for (int y = 0; y < kContentHeight; ++y) {
        p.fill(crack[y], y, crack[y] + 1, y, 0);
        // Only plain brick is lit; mortar stays dark. In row 0 the crack covers x 9 and 10, and x
        // 11 turns from 2 to 3, while in row 3, a mortar row, nothing is lit. The largest entry,
        // 10, reads x 12, so the unchecked at stays inside the picture.
        if (p.at(crack[y] + 2, y) == 2) {
            p.set(crack[y] + 2, y, 3);
        }
    }
    // Bricks knocked out near the bottom.
    p.fill(0, 16, 3, 18, 0);
    p.fill(11, 20, 15, 22, 0);
    return p;
}

Picture pillar() {
    Picture p(kBlockWidth, kContentHeight);
    p.fill(1, 0, 14, 0, 3);
    p.fill(2, 1, 13, 1, 2);
    p.fill(3, 2, 12, 2, 3);
    constexpr int flutes[] = {3, 2, 2, 3, 2, 2, 3, 2};
    // The fluted shaft fills rows 3 to 20, between the three-row top above and the three-row foot
    // below; each of its rows repeats the eight colours at x 4 to 11.
    for (int y = 3; y <= 20; ++y) {
        for (int i = 0; i < 8; ++i) {
            p.set(4 + i, y, flutes[i]);
        }
    }
    p.fill(3, 21, 12, 21, 2);
    p.fill(2, 22, 13, 22, 3);
    p.fill(1, 23, 14, 23, 2);
    return p;
}

Picture ladderShaft(bool capped) {
    Picture p(kBlockWidth, kContentHeight);
    drawShaftWalls(p, 0, kContentHeight - 1, 0);
    drawLadder(p, 0, kContentHeight - 1, 0);
    // The cap marks the upper end of a stack, so it is left out when another shaft stands above.
    // It is painted over the walls' top two rows and therefore has to come after them.
    if (capped) {
        p.fill(0, 0, 2, 1, 3);
        p.fill(13, 0, 15, 1, 3);
    }
    return p;
}

Picture door() {
    Picture p(kBlockWidth, kContentHeight);
    // The 23 art rows start at row 1, so the bottom step lands on row 23, directly on the floor.
    p.draw(0, 1,
           {"....11111111....", //
            "...1222222221...", //
            "..122222222221..", //
            "..12........21..", //
            "..12.222222.21..", //
            "..12.222222.21..", //
            "..12.222222.21..", //
            "..12.222222.21..", //
            "..12........21..", //
            "..122222222221..", //
            "..122222222321..", //
            "..122222223321..", //
            "..122222222221..", //
            "..12........21..", //
            "..12.222222.21..", //
            "..12.222222.21..", //
            "..12.222222.21..", //
            "..12.222222.21..", //
            "..12........21..", //
            "..122222222221..", //
            "..122222222221..", //
            ".11111111111111.", //
            "1111111111111111"});
    return p;
}

Picture bomb() {
    Picture p(kBlockWidth, kContentHeight);
    for (int y = 8; y < kContentHeight; ++y) {
        for (int x = 0; x < kBlockWidth; ++x) {
            const double dx = x - 7.5;
            const double dy = y - 16.0;
            // Pixels within 6.8 of the centre (7.5, 16) are filled. The half-pixel centre makes
            // the disc symmetric: it spans x 1 to 14 and rows 10 to 22, which leaves rows 8 and 9
            // for the cap.
            if (dx * dx + dy * dy <= 6.8 * 6.8) {
                p.set(x, y, 2);
            }
        }
    }
    // Shine, cap and a lit fuse.
    p.draw(4, 12,
           {" 33", //
            "33",  //
            "3"});
    p.fill(6, 8, 9, 9, 3);
    // The spaces in the art keep the pixels beneath. The fuse's last row is row 7 at x 9, so it
    // meets the right end of the cap.
    p.draw(9, 1,
           {"  1 1", //
            "   3",  //
            "  1 1", //
            "  1",   //
            " 1",    //
            " 1",    //
            "1"});
    return p;
}

Picture drum() {
    Picture p(kBlockWidth, kContentHeight);
    p.fill(4, 3, 11, 3, 3);
    p.set(3, 4, 3);
    p.set(12, 4, 3);
    p.fill(3, 5, 12, 5, 3);
    for (int y = 6; y <= 22; ++y) {
        const bool band = y == 10 || y == 11 || y == 17 || y == 18;
        p.fill(3, y, 12, y, band ? 1 : 2);
        // The highlight at x 5 skips the hoops at rows 10, 11, 17 and 18, which keep one flat
        // colour.
        if (!band) {
            p.set(5, y, 3);
        }
    }
    p.fill(3, 23, 12, 23, 3);
    return p;
}

Picture steelPlate() {
    Picture p(kBlockWidth, kContentHeight);
    p.fill(0, 0, 15, 23, 2);
    for (const int top : {0, 12}) {
        // Two plates of 12 rows each fill the 24 rows: rows 0 to 11 and 12 to 23.
        const int bottom = top + 11;
        p.fill(0, top, 15, top, 3);
        p.fill(0, top, 0, bottom, 3);
        // The shadow starts at x 1 here and one row below the top on the right, so the lit edges
        // keep the two corners where light and shadow meet.
        p.fill(1, bottom, 15, bottom, 0);
        p.fill(15, top + 1, 15, bottom, 0);
        for (const int x : {3, 12}) {
            for (const int y : {top + 3, bottom - 3}) {
                p.set(x, y, 3);
                // Each rivet's shadow lies one pixel down and to the right, matching the plate's
                // light from the top left.
                p.set(x + 1, y + 1, 0);
            }
        }
    }
    return p;
}

Picture crate() {
    Picture p(kBlockWidth, kContentHeight);
    p.fill(1, 8, 14, 23, 2);
    for (const int y : {11, 15, 19}) {
        p.fill(2, y, 13, y, 0);
    }
    // The frame goes over the planks and their gaps, leaving x 3 to 12 and rows 10 to 21 open for
    // the braces.
    p.fill(1, 8, 14, 9, 1);
    p.fill(1, 22, 14, 23, 1);
    p.fill(1, 8, 2, 23, 1);
    p.fill(13, 8, 14, 23, 1);
    for (int i = 0; i < 12; ++i) {
        const int y = 10 + i;
        // Spreads 12 rows over 10 columns. Multiplying before dividing keeps the slope: i = 11
        // gives 110 / 12 = 9, so the brace ends at x 12, the last column inside the frame, whereas
        // i / 12 would be 0 throughout.
        p.set(3 + i * 10 / 12, y, 1);
        p.set(12 - i * 10 / 12, y, 1);
    }
    p.set(4, 10, 3);
    return p;
}

Picture content(int type) {
    switch (type) {
    case kLadder:
        return ladderContent();
    case kBrickWall:
        return brickWall();
    case kCrackedWall:
        return crackedWall();
    case kPillar:
        return pillar();
    case kLadderShaft:
        // The ordinary shaft picture is the one with nothing above it, so it has its cap;
        // MakeDemoGraphics builds the joined forms itself.
        return ladderShaft(true);
    case kDoor:
        return door();
    case kBomb:
        return bomb();
    case kDrum:
        return drum();
    case kSteelPlate:
        return steelPlate();
    case kCrate:
        return crate();
    default: // empty space, also beneath the characters
        return Picture(kBlockWidth, kContentHeight);
    }
}

Picture blockPicture(const Picture& top, const Picture& floor) {
    // Content rows 0 to 23 plus the floor's 8 make a 32-row cell, so in the tile list entries 0 to
    // 5 are content and 6 and 7 the floor.
    Picture p(kBlockWidth, kContentHeight + kTile);
    p.paste(0, 0, top);
    p.paste(0, kContentHeight, floor);
    return p;
}

// --- Characters, 24 rows that stand on the floor ---------------------------

Picture robot() {
    Picture p(8, kContentHeight);
    p.draw(0, 0,
           {"...3....", //
            "...1....", //
            "..1111..", //
            ".122221.", //
            ".131131.", //
            ".122221.", //
            ".112211.", //
            "..1111..", //
            "...11...", //
            ".111111.", //
            "12222221", //
            "12233221", //
            "12233221", //
            "12222221", //
            "12222221", //
            ".111111.", //
            "..1..1..", //
            "..2..2..", //
            "..1..1..", //
            "..2..2..", //
            "..1..1..", //
            ".11..11.", //
            "122..221", //
            "111..111"});
    return p;
}

Picture ghost() {
    Picture p(8, kContentHeight);
    // The art covers rows 3 to 21, so the ghost hovers two rows above the floor.
    p.draw(0, 3,
           {"..1111..", //
            ".122221.", //
            "12222221", //
            "12222221", //
            "13322331", //
            "13122131", //
            "12222221", //
            "12211221", //
            "12222221", //
            "12222221", //
            "12222221", //
            "12322221", //
            "12222221", //
            "12222231", //
            "12222221", //
            "12222221", //
            "12122121", //
            "1.1221.1", //
            "...11..."});
    return p;
}

Picture spiky() {
    Picture p(8, kContentHeight);
    p.draw(0, 0,
           {"...33...", //
            ".3.22.3.", //
            "..1221..", //
            "31222213", //
            ".122221.", //
            "32322323", //
            ".212212.", //
            "31222213", //
            "..1221..", //
            ".3.22.3.", //
            "...11...", //
            "...22...", //
            "..1..1..", //
            "...22...", //
            "..1..1..", //
            "...22...", //
            "..1..1..", //
            "...22...", //
            "..1..1..", //
            "...22...", //
            "..1111..", //
            ".122221.", //
            "12222221", //
            "11111111"});
    return p;
}

// The wide characters are symmetric: the art is the left half.
Picture crab() {
    Picture p(16, kContentHeight);
    p.draw(0, 4,
           {".111....", //
            "1222....", //
            "12..1...", //
            "122.....", //
            ".1221...", //
            "..12.3..", //
            "..12.1..", //
            "...12.1.", //
            "..111111", //
            ".1222222", //
            "12222222", //
            "12232222", //
            "12222222", //
            "12222222", //
            ".1222222", //
            "..111111", //
            ".1..1.1.", //
            "1..1..1.", //
            "1..1..1.", //
            "1..1...1"});
    // Must come after the drawing, as it copies whatever the left half holds at that moment.
    p.mirrorLeftHalf();
    return p;
}

Picture firebird() {
    Picture p(16, kContentHeight);
    // The art ends at row 18, which keeps the bird five rows clear of the floor.
    p.draw(0, 2,
           {"........", //
            "1.......", //
            "21......", //
            "221.....", //
            "3221..11", //
            ".3221122", //
            ".3222132", //
            "..322212", //
            "..332222", //
            "...33222", //
            "....3222", //
            ".....222", //
            "......21", //
            ".....21.", //
            "....21.2", //
            "...21..1", //
            "..21...."});
    p.mirrorLeftHalf();
    return p;
}

// --- The lives digit ----------------------------------------------------------

// Digit d (0 to 9) in colour 3 of sub-palette 0, one tile.
Picture digit(int d) {
    static constexpr std::string_view kFont[10][7] = {
        {".333.", "3...3", "3..33", "3.3.3", "33..3", "3...3", ".333."},
        {"..3..", ".33..", "..3..", "..3..", "..3..", "..3..", ".333."},
        {".333.", "3...3", "....3", "...3.", "..3..", ".3...", "33333"},
        {"33333", "...3.", "..3..", "...3.", "....3", "3...3", ".333."},
        {"...3.", "..33.", ".3.3.", "3..3.", "33333", "...3.", "...3."},
        {"33333", "3....", "3333.", "....3", "....3", "3...3", ".333."},
        {"..33.", ".3...", "3....", "3333.", "3...3", "3...3", ".333."},
        {"33333", "....3", "...3.", "..3..", ".3...", ".3...", ".3..."},
        {".333.", "3...3", "3...3", ".333.", "3...3", "3...3", ".333."},
        {".333.", "3...3", "3...3", ".3333", "....3", "...3.", ".33.."},
    };
    Picture p(kTile, kTile);
    // The digit is not checked, so d has to be 0 to 9.
    const auto& rows = kFont[d];
    // The 5x7 glyph sits at x 1 to 5, rows 0 to 6; the blank columns and row around it keep
    // neighbouring digits apart.
    p.draw(1, 0, {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6]});
    return p;
}

} // namespace

const char* DemoBlockName(int type) {
    static constexpr const char* names[kBlockTypes] = {
        "Empty space", "Ladder", "Brick wall", "Cracked wall", "Pillar", "Ladder shaft",
        "Door",        "Bomb",   "Oil drum",   "Steel plate",  "Crate",  "Robot",
        "Ghost",       "Spiky",  "Crab",       "Firebird",
    };
    // A type out of range gives an empty string, not null, so callers can convert the result
    // without a check.
    return type >= 0 && type < kBlockTypes ? names[type] : "";
}

LocalizedTexts DemoLocalizedBlockNames(int type) {
    struct Names {
        const char16_t* de;
        const char16_t* es;
        const char16_t* fr;
        const char16_t* ja;
    };
    // Indexed by block type, so the rows must stay in the same order as the names in
    // DemoBlockName.
    static constexpr Names names[kBlockTypes] = {
        {u"Leerer Raum", u"Espacio vacío", u"Espace vide", u"空白"},
        {u"Leiter", u"Escalera", u"Échelle", u"はしご"},
        {u"Ziegelwand", u"Muro de ladrillo", u"Mur de briques", u"レンガの壁"},
        {u"Rissige Wand", u"Muro agrietado", u"Mur fissuré", u"ひびの入った壁"},
        {u"Säule", u"Columna", u"Pilier", u"柱"},
        {u"Leiterschacht", u"Hueco de escalera", u"Puits d'échelle", u"はしごの縦穴"},
        {u"Tür", u"Puerta", u"Porte", u"ドア"},
        {u"Bombe", u"Bomba", u"Bombe", u"爆弾"},
        {u"Ölfass", u"Bidón de aceite", u"Baril de pétrole", u"ドラム缶"},
        {u"Stahlplatte", u"Placa de acero", u"Plaque d'acier", u"鉄板"},
        {u"Kiste", u"Caja", u"Caisse", u"木箱"},
        {u"Roboter", u"Robot", u"Robot", u"ロボット"},
        {u"Geist", u"Fantasma", u"Fantôme", u"おばけ"},
        {u"Stachel", u"Pinchos", u"Piquant", u"トゲ"},
        {u"Krabbe", u"Cangrejo", u"Crabe", u"カニ"},
        {u"Feuervogel", u"Pájaro de fuego", u"Oiseau de feu", u"火の鳥"},
    };
    if (type < 0 || type >= kBlockTypes) {
        return {};
    }
    // The reference is taken after the range check, since the array is not checked itself. The
    // keys are language codes, which the description text prints as Name[de] and so on.
    const Names& n = names[type];
    return {{QStringLiteral("de"), QString::fromUtf16(n.de)},
            {QStringLiteral("es"), QString::fromUtf16(n.es)},
            {QStringLiteral("fr"), QString::fromUtf16(n.fr)},
            {QStringLiteral("ja"), QString::fromUtf16(n.ja)}};
}

DemoGraphics MakeDemoGraphics() {
    PatternTable blockTiles;
    PatternTable spriteTiles;
    DemoGraphics g;
    g.levelPalettes = kLevelPalettes;

    // Being first, the two tiles of the ladder hole get numbers 1 and 2, after the blank tile 0.
    // Every block type receives them below as its pair of floor tiles for a ladder underneath.
    const TileList hole = blockTiles.tiles(ladderHole());
    // One entry per block type. The last five, the characters, name the palette of the floor
    // beneath them; their own colours are set further down.
    constexpr std::uint8_t palettes[kBlockTypes] = {
        kSteel, kSteel, kBrick, kBrick, kSteel, kBrick, kWood,  kBlue,
        kBlue,  kSteel, kWood,  kSteel, kSteel, kSteel, kSteel, kSteel,
    };
    for (int t = 0; t < kBlockTypes; ++t) {
        DemoBlockArt& art = g.blocks[static_cast<std::size_t>(t)];
        // Shared squares cost nothing extra: empty space becomes six times tile 0 and twice tile
        // 3, the girder, and the character types get the same list.
        art.normal = blockTiles.tiles(blockPicture(content(t), girder()));
        art.ladderBelowTile1 = hole[0];
        art.ladderBelowTile2 = hole[1];
        art.palette = palettes[t];
    }
    // The four joined forms follow two rules: a ladder or shaft below swaps the girder for a hole,
    // and a shaft above removes the cap. Only the new squares take up numbers; rows shared with
    // the ordinary pictures are found again.
    g.ladderAboveBelow = blockTiles.tiles(blockPicture(ladderContent(), ladderHole()));
    g.shaftAbove = blockTiles.tiles(blockPicture(ladderShaft(false), girder()));
    g.shaftBelow = blockTiles.tiles(blockPicture(ladderShaft(true), shaftHole()));
    g.shaftAboveBelow = blockTiles.tiles(blockPicture(ladderShaft(false), shaftHole()));

    const struct {
        int type;
        Picture picture;
        std::uint8_t palette;
    } characters[] = {
        {kRobot, robot(), kRobotPal},      {kGhost, ghost(), kGhostPal},
        {kSpiky, spiky(), kSpikyPal},      {kCrab, crab(), kFirePal},
        {kFirebird, firebird(), kFirePal},
    };
    // Types not in this table keep an empty character list, which is how the image builder tells
    // that a block has no overlay of its own.
    for (const auto& character : characters) {
        DemoBlockArt& art = g.blocks[static_cast<std::size_t>(character.type)];
        // Characters are numbered from their own blank tile 0 in the second table, so they take
        // none of the blocks' 256 numbers.
        art.character = spriteTiles.tiles(character.picture);
        art.characterPalette = character.palette;
    }
    // Last, so that the blocks' tile numbers stay as they were.
    for (int d = 0; d < 10; ++d) {
        // A digit is a single 8x8 square, so its list has one entry. It goes into the blocks'
        // table, and the number is valid for that table.
        g.digits[static_cast<std::size_t>(d)] = blockTiles.tiles(digit(d)).front();
    }
    // These are copies, so a tile interned after this point would get a number but be missing from
    // the bytes handed out.
    g.blockPatterns = blockTiles.bytes();
    g.spritePatterns = spriteTiles.bytes();
    return g;
}

} // namespace brickyard::demo
