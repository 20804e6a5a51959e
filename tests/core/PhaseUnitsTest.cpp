// Phases moved, copied, swapped and read in from a level pack: one undo step
// each, the phase on screen following the phase that moved.

#include <gtest/gtest.h>

#include <vector>

#include <QUndoStack>

#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "core/patch/Patch.h"
#include "support/ErrorOf.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

// An image of 6 phases, phase p filled with the byte 0x11 * p, so the order
// of phases reads off their first bytes.
RomBuilder SixPhases() {
    // 0x600 is 1536 bytes, enough for 6 phases of 48 bytes from 0x400, which end before 0x520.
    RomBuilder rom = RomBuilder::Standard();
    rom.resize(0x600);
    rom.layout().NumberOfLevels = 6;
    for (int p = 0; p < 6; ++p) {
        rom.layout().LevelOffsets[static_cast<std::size_t>(p)] = 0x400 + p * kLevelBytes;
        LevelBytes bytes{};
        // Both halves of the byte are p, so each cell of phase p has type p, whichever half it is
        // read from.
        bytes.fill(static_cast<std::uint8_t>(0x11 * p));
        rom.setPhaseBytes(p, bytes);
    }
    return rom;
}

class PhaseUnitsTest : public ::testing::Test {
protected:
    // gtest makes a new fixture for each test, so each one starts with a freshly opened document
    // at phase 0.
    PhaseUnitsTest() {
        const RomBuilder rom = SixPhases();
        original_ = rom.bytes();
        document_.open(dir_.writeFile(QStringLiteral("six.nes"), rom.bytes()),
                       dir_.writeText(QStringLiteral("six.ini"), rom.descriptionText()),
                       LoadDefaultPalette());
    }

    // The phases in slot order, by the phase number (0..5) each holds.
    std::vector<int> order() const {
        std::vector<int> phases;
        for (int p = 0; p < document_.phaseCount(); ++p) {
            // Undoes the fill: 0x55 / 0x11 is 5. One byte stands for the whole phase.
            phases.push_back(document_.phaseBytes(p)[0] / 0x11);
        }
        return phases;
    }

    // Declared before the document so that it is destroyed after it, and the files outlast the
    // document that has them open.
    TempDir dir_;
    ByteArray original_;
    RomDocument document_;
};

TEST_F(PhaseUnitsTest, EachEditIsOneUndoStep) {
    struct Case {
        const char* name;
        std::function<void(RomDocument&)> edit;
        std::vector<int> order;
        int shown;
    };
    // Phases are counted from 0. A move shifts the phases in between by one: 1 to 4 pulls 2, 3 and
    // 4 forward. A copy overwrites its target and leaves the source in place, so 5 appears twice.
    // Afterwards the document shows the phase's new place, the second argument, even where phase 0
    // was on screen and took no part. The pack leaves phase 0 on screen.
    const std::vector<Case> cases = {
        {"move down", [](RomDocument& d) { d.movePhase(1, 4); }, {0, 2, 3, 4, 1, 5}, 4},
        {"move up", [](RomDocument& d) { d.movePhase(4, 1); }, {0, 4, 1, 2, 3, 5}, 1},
        {"move to the end", [](RomDocument& d) { d.movePhase(0, 5); }, {1, 2, 3, 4, 5, 0}, 5},
        {"copy", [](RomDocument& d) { d.copyPhase(5, 2); }, {0, 1, 5, 3, 4, 5}, 2},
        {"swap", [](RomDocument& d) { d.swapPhases(0, 3); }, {3, 1, 2, 0, 4, 5}, 3},
        {"pack",
         [](RomDocument& d) {
             LevelBytes b{};
             b.fill(0x55);
             d.importPhases({{0, b}, {2, b}});
         },
         {5, 1, 5, 3, 4, 5},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit(document_);
        EXPECT_EQ(order(), c.order);
        EXPECT_EQ(document_.currentPhase(), c.shown);
        // The grid on screen must be loaded anew from the bytes, not kept from the phase shown
        // before.
        EXPECT_EQ(document_.grid(), LoadLevel(document_.phaseBytes(c.shown)));
        EXPECT_EQ(document_.undoStack()->count(), 1);
        // Saving in the edited state shows that the file gets the new order too.
        document_.save();
        ByteArray saved = ReadWholeFile(document_.fileName());
        EXPECT_EQ(saved, document_.bytes());

        document_.undoStack()->undo();
        EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(document_.currentPhase(), 0);
        EXPECT_EQ(document_.bytes(), original_);
        // Redo must give the same order again from the restored bytes.
        document_.undoStack()->redo();
        EXPECT_EQ(order(), c.order);
        // The cases share one document, so each ends with the original bytes and an empty undo
        // stack.
        document_.undoStack()->undo();
        document_.undoStack()->clear();
    }
}

// The edits of the phase on screen go with it, and come back on undo.
TEST_F(PhaseUnitsTest, EditsOfThePhaseOnScreenMoveWithIt) {
    document_.jumpTo(2);
    // Phase 2 is filled with type 2, so painting a 9 gives it a cell that can be followed through
    // the move.
    document_.paintCells({QPoint(3, 4)}, 9);
    document_.movePhase(2, 0);
    EXPECT_EQ(document_.currentPhase(), 0);
    EXPECT_EQ(document_.cellType(QPoint(3, 4)), 9);
    // The move and the paint are separate steps. Undoing the move brings the painted phase back to
    // place 2 with its 9; the second undo restores the 2.
    document_.undoStack()->undo(); // the move
    EXPECT_EQ(document_.currentPhase(), 2);
    EXPECT_EQ(document_.cellType(QPoint(3, 4)), 9);
    document_.undoStack()->undo(); // the paint
    EXPECT_EQ(document_.cellType(QPoint(3, 4)), 2);
}

TEST_F(PhaseUnitsTest, RefusesPhasesTheImageDoesNotHave) {
    // Arguments count from 0 and messages from 1, so index 6 is reported as phase 7 and -1 as
    // phase 0.
    EXPECT_EQ(ErrorOf([&] { document_.movePhase(0, 6); }),
              u"This ROM image has phases 1 to 6; there is no phase 7.");
    EXPECT_EQ(ErrorOf([&] { document_.swapPhases(-1, 2); }),
              u"This ROM image has phases 1 to 6; there is no phase 0.");
    EXPECT_EQ(ErrorOf([&] {
                  // Phase 3 exists and 6 does not. The import is refused as a whole, so phase 3
                  // must not have been written; the comparison with original_ at the end shows
                  // that.
                  document_.importPhases({{3, {}}, {6, {}}});
              }),
              u"This ROM image has phases 1 to 6; there is no phase 7.");
    // A copy onto itself and a move to the same place change nothing and leave no undo step.
    document_.copyPhase(3, 3);
    document_.movePhase(2, 2);
    EXPECT_EQ(document_.undoStack()->count(), 0);
    EXPECT_EQ(document_.bytes(), original_);
}

TEST_F(PhaseUnitsTest, PartOfAPatchIsOneUndoStep) {
    // The patch changes two phases, the lives and one byte elsewhere, so that a choice can leave
    // out some of each.
    ByteArray target = original_;
    target[0x400 + 1 * kLevelBytes] = 0xAB;     // phase 2
    target[0x400 + 4 * kLevelBytes + 7] = 0xCD; // phase 5
    target[static_cast<std::size_t>(standard::kStartingLives)] = 9;
    target[0x3F0] ^= 0xFF;
    const ByteArray patch = CreatePatch(QStringLiteral("p.ips"), original_, target);

    const PatchPreview preview = document_.previewPatch(patch, QStringLiteral("p.ips"));
    EXPECT_EQ(document_.bytes(), original_);
    ASSERT_EQ(preview.difference.phases.size(), 2U);
    // The choice takes phase index 4 and the lives, and leaves out phase index 1 and the byte at
    // 0x3F0. The expected image therefore has two of the four changes.
    document_.applyPatchChoice(preview, {{4}, true, false}, QStringLiteral("Apply Patch"));
    EXPECT_EQ(document_.undoStack()->count(), 1);
    ByteArray expected = original_;
    expected[0x400 + 4 * kLevelBytes + 7] = 0xCD;
    expected[static_cast<std::size_t>(standard::kStartingLives)] = 9;
    EXPECT_EQ(document_.bytes(), expected);
    document_.undoStack()->undo();
    EXPECT_EQ(document_.bytes(), original_);

    ByteArray longer = original_;
    longer.push_back(0);
    EXPECT_EQ(ErrorOf([&] {
                  // "p.bps" only picks the format to write; the error uses the name given to
                  // previewPatch. One byte more than 0x600 makes 1537, and a document's image must
                  // keep its size.
                  document_.previewPatch(CreatePatch(QStringLiteral("p.bps"), original_, longer),
                                         QStringLiteral("grows.bps"));
              }),
              u"Brickyard cannot apply grows.bps: it changes the size of the image (1536 bytes, "
              u"then 1537).");
}

} // namespace
} // namespace brickyard::fixtures
