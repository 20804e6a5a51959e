/*
 * Holds an open ROM image in memory and turns requests to change it into undo steps. A public edit
 * checks its input, compares it with the current state and pushes a command only when something
 * differs; the push runs the command's redo, which comes back through a private write function
 * that changes the members and emits the signals. The grid, level palettes and block sheet are
 * derived from the bytes through the layout, so new bytes or a new layout have to refresh them.
 * Whether the image is modified follows from the undo stack's clean index.
 */
#include "core/document/RomDocument.h"

#include <algorithm>
#include <numeric>

#include <QCoreApplication>
#include <QFileInfo>
#include <QUndoStack>

#include "core/Error.h"
#include "core/document/ChangeSelectionCommand.h"
#include "core/document/CopyPhaseCommand.h"
#include "core/document/EditCellsCommand.h"
#include "core/document/ImportPhasesCommand.h"
#include "core/document/MovePhaseCommand.h"
#include "core/document/PaintCellsCommand.h"
#include "core/document/PhaseBytesCommand.h"
#include "core/document/ReplaceBytesCommand.h"
#include "core/document/StartingLivesCommand.h"
#include "core/document/SwapPhasesCommand.h"
#include "core/exchange/LevelDataFile.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/graphics/BlockSheet.h"
#include "core/graphics/LevelRenderer.h"
#include "core/patch/Patch.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/RomDescription.h"

namespace brickyard {
namespace {

QList<int> allCells() {
    QList<int> cells(kGridCells);
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

} // namespace

RomDocument::RomDocument(QObject* parent) : QObject(parent), undoStack_(new QUndoStack(this)) {
    // A selection step moves the stack off its clean state without changing
    // the image: the modified state is read from the steps themselves.
    connect(undoStack_, &QUndoStack::cleanChanged, this, &RomDocument::showModifiedState);
    connect(undoStack_, &QUndoStack::indexChanged, this, &RomDocument::showModifiedState);
    // Connected before a view can be, so with direct connections the selection is already dropped
    // when a view's slot for the same signal runs.
    connect(this, &RomDocument::phaseChanged, this, &RomDocument::dropSelection);
    connect(this, &RomDocument::phaseReplaced, this, &RomDocument::dropSelection);
    connect(this, &RomDocument::closed, this, &RomDocument::dropSelection);
}

RomDocument::~RomDocument() = default;

bool RomDocument::isModified() const {
    return open_ && changedSinceSaved();
}

RomDocument::ReadImage RomDocument::Read(const QString& romPath, const QString& descriptionPath,
                                         const NESColourTable& colours) {
    return Read(
        romPath,
        [&descriptionPath](std::span<const std::uint8_t>) {
            return DescriptionChoice{descriptionPath, DescriptionMatch::Given};
        },
        colours);
}

RomDocument::ReadImage RomDocument::Read(const QString& romPath, const DescriptionPicker& pick,
                                         const NESColourTable& colours) {
    ReadImage image;
    image.bytes = ReadWholeFile(romPath, kMaxImageBytes, &image.stamp);
    const DescriptionChoice choice = pick(image.bytes);
    const QString& descriptionPath = choice.path;
    image.layout = ReadROMDescription(descriptionPath);
    // Has to come before the palettes and the sheet, which are read from the bytes where the
    // layout points.
    RequireLayoutFits(image.layout, image.bytes, descriptionPath);
    image.levelPalettes = LoadLevelPalettes(image.bytes, image.layout.LevelPaletteOffset);
    image.blockSheet = BuildBlockSheet(image.layout, {image.bytes, image.levelPalettes, colours});
    image.colours = colours;
    image.fileName = romPath;
    image.descriptionFileName = descriptionPath;
    image.descriptionMatch = choice.match;
    return image;
}

void RomDocument::open(const QString& romPath, const QString& descriptionPath,
                       const NESColourTable& colours) {
    open(Read(romPath, descriptionPath, colours));
}

void RomDocument::open(ReadImage image) {
    // Copied before the next line moves the bytes away. Both members start out equal and of one
    // size, which isPhaseModified relies on.
    savedBytes_ = image.bytes;
    bytes_ = std::move(image.bytes);
    fileName_ = image.fileName;
    descriptionFileName_ = image.descriptionFileName;
    descriptionMatch_ = image.descriptionMatch;
    stamp_ = image.stamp;
    layout_ = std::move(image.layout);
    levelPalettes_ = image.levelPalettes;
    blockSheet_ = std::move(image.blockSheet);
    colours_ = image.colours;
    currentPhase_ = 0;
    // loadPhase returns early while the document counts as closed, so the flag is set before the
    // call.
    open_ = true;
    loadPhase();
    // The old steps belong to the previous image and must not run on this one. Clearing makes the
    // stack emit, so it waits until the members describe the new image.
    undoStack_->clear();
    undoStack_->setClean();
    emit opened();
    emit sheetChanged();
    emit phaseChanged(currentPhase_);
    emit cellsChanged(allCells());
    emit modifiedChanged(false);
}

void RomDocument::changeDescription(const QString& descriptionPath, DescriptionMatch match) {
    requireOpen();
    // Whatever can throw works on locals until the sheet is built; the members change only after
    // that.
    RomLayout layout = ReadROMDescription(descriptionPath);
    RequireLayoutFits(layout, bytes_, descriptionPath);
    const LevelPaletteBytes palettes = LoadLevelPalettes(bytes_, layout.LevelPaletteOffset);
    std::optional<QImage> sheet = BuildBlockSheet(layout, {bytes_, palettes, colours_});

    // Taken before the stack is cleared, because clearing sets the clean index to 0 and would make
    // the edits look saved.
    const bool edited = bytes_ != savedBytes_;
    layout_ = std::move(layout);
    levelPalettes_ = palettes;
    blockSheet_ = std::move(sheet);
    descriptionFileName_ = descriptionPath;
    descriptionMatch_ = match;
    // The new layout may have fewer phases: index 7 under a layout of 5 phases becomes 4.
    currentPhase_ = clampedPhase(currentPhase_);
    undoStack_->clear();
    // With no step left to say so, the bytes are what tells that the image
    // differs from its file.
    if (edited) {
        // Leaves the clean index at -1, which changedSinceSaved takes as changed.
        undoStack_->resetClean();
    }
    loadPhase();
    emit descriptionChanged();
    emit sheetChanged();
    emit phaseChanged(currentPhase_);
    emit phaseReplaced();
    emit cellsChanged(allCells());
}

void RomDocument::close() {
    blockSheet_.reset();
    bytes_.clear();
    savedBytes_.clear();
    // Set before the stack is cleared, so that isModified already answers false when the clearing
    // makes the stack emit.
    open_ = false;
    undoStack_->clear();
    emit closed();
    emit modifiedChanged(false);
}

void RomDocument::save(SaveOver over, const QString& what) {
    requireOpen();
    // Runs while the file still holds its old content; after the write there would be nothing left
    // to record.
    RecordRestorePoint(restorePoints_, fileName_, bytes_, what, &layout_);
    // The known stamp lets WriteWholeFile tell whether another file stands at the path; without
    // one, or with WhateverIsThere, it gets none to compare. The stamp returned is what
    // fileChangedOnDisk compares with later.
    stamp_ = over == SaveOver::TheFileOpened && stamp_ ? WriteWholeFile(fileName_, bytes_, *stamp_)
                                                       : WriteWholeFile(fileName_, bytes_);
    savedBytes_ = bytes_;
    undoStack_->setClean();
    emit saved();
}

void RomDocument::saveAs(const QString& path) {
    requireOpen();
    RecordRestorePoint(restorePoints_, path, bytes_, QStringLiteral("save"), &layout_);
    stamp_ = WriteWholeFile(path, bytes_);
    // Reached only when the write did not throw, so the name, the saved bytes and the clean state
    // change together or not at all.
    fileName_ = path;
    savedBytes_ = bytes_;
    undoStack_->setClean();
    emit saved();
}

void RomDocument::revert() {
    takeFileBytes(QStringLiteral("Revert"), TakeWhen::Always, [this](qsizetype fileSize) {
        return Error(QCoreApplication::translate(
                         "brickyard::Errors",
                         "Brickyard cannot revert to %1: the file now has %2 bytes, the "
                         "open image %3.")
                         .arg(DisplayPath(fileName_))
                         .arg(fileSize)
                         .arg(bytes_.size()));
    });
    // Sent also when the file held the image's bytes already and no step was pushed.
    emit saved();
}

void RomDocument::reload() {
    takeFileBytes(QStringLiteral("Reload"), TakeWhen::FileChanged, [this](qsizetype fileSize) {
        return Error(
            QCoreApplication::translate("brickyard::Errors",
                                        "%1 now has %2 bytes, and the open image has %3: open it "
                                        "again to see it.")
                .arg(DisplayPath(fileName_))
                .arg(fileSize)
                .arg(bytes_.size()));
    });
}

void RomDocument::takeFileBytes(const QString& stepName, TakeWhen when,
                                const std::function<Error(qsizetype)>& sizeError) {
    requireOpen();
    FileStamp stamp;
    ByteArray disk = ReadWholeFile(fileName_, kMaxImageBytes, &stamp);
    // The layout was checked against an image of this size, so its offsets need not fit another.
    if (disk.size() != bytes_.size()) {
        throw sizeError(static_cast<qsizetype>(disk.size()));
    }
    // Rewritten with what it held: nothing to take, the edits stay.
    if (when == TakeWhen::FileChanged && disk == savedBytes_) {
        stamp_ = stamp;
        return;
    }
    // The command gets its own copies and the push runs its redo at once, so disk can be moved
    // from afterwards. When the bytes agree already no step is made, but the current index still
    // becomes the clean one.
    if (disk != bytes_) {
        undoStack_->push(new ReplaceBytesCommand(*this, bytes_, disk, stepName));
    }
    savedBytes_ = std::move(disk);
    stamp_ = stamp;
    // The image now matches its file: undoing the step makes it modified.
    undoStack_->setClean();
}

bool RomDocument::fileChangedOnDisk() const {
    // A file that went away is simply written again: nothing is overwritten.
    // Anything but a file at the path is refused by the save itself.
    if (!open_ || !QFileInfo(fileName_).isFile()) {
        return false;
    }
    const std::optional<FileStamp> now = StampOf(fileName_);
    // stamp_ may be empty too; then a file found at the path counts as changed.
    return now && now != stamp_;
}

// Position of the phase's first packed byte in the image. Nothing is clamped here, so the caller
// has to pass an index the layout has.
std::size_t RomDocument::phaseOffset(int phase) const {
    return static_cast<std::size_t>(layout_.LevelOffsets[static_cast<std::size_t>(phase)]);
}

int RomDocument::clampedPhase(int phase) const {
    // std::clamp needs an upper bound not below the lower one: with 0 levels the range is 0 to 0
    // instead of 0 to -1.
    return std::clamp(phase, 0, std::max(layout_.NumberOfLevels, 1) - 1);
}

void RomDocument::loadPhase() {
    // While closed there are no bytes to unpack; grid_ then keeps the cells it had.
    if (!open_) {
        return;
    }
    grid_ = LoadLevel(ConstPackedLevel(bytes_.data() + phaseOffset(currentPhase_), kLevelBytes));
}

void RomDocument::showPhase(int phase) {
    if (!open_) {
        return;
    }
    const int target = clampedPhase(phase);
    // The write functions call this for a phase that is often on screen already. Returning here
    // spares the signals, and with them the loss of the selection that phaseChanged causes.
    if (target == currentPhase_) {
        return;
    }
    currentPhase_ = target;
    loadPhase();
    emit phaseChanged(currentPhase_);
    emit cellsChanged(allCells());
}

void RomDocument::pageForward() {
    // With 5 phases, index 4 goes to 0; pageBack goes from 0 to 4 in the same way.
    showPhase(currentPhase_ >= layout_.NumberOfLevels - 1 ? 0 : currentPhase_ + 1);
}

void RomDocument::pageBack() {
    showPhase(currentPhase_ <= 0 ? layout_.NumberOfLevels - 1 : currentPhase_ - 1);
}

void RomDocument::jumpTo(int phase) {
    showPhase(phase);
}

void RomDocument::requireOpen() const {
    if (!open_) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors", "Brickyard has no ROM image open."));
    }
}

// Reads bytes_ and not grid_, so it serves phases off screen too. A number out of range is clamped
// here, while phasePack refuses it.
LevelBytes RomDocument::phaseBytes(int phase) const {
    requireOpen();
    LevelBytes bytes{};
    const auto first =
        bytes_.begin() + static_cast<std::ptrdiff_t>(phaseOffset(clampedPhase(phase)));
    std::copy_n(first, kLevelBytes, bytes.begin());
    return bytes;
}

// Compares bytes, not undo steps: a cell painted and then painted back leaves the phase
// unmodified, though the steps make isModified true. savedBytes_ has the size of bytes_, so one
// offset serves both.
bool RomDocument::isPhaseModified(int phase) const {
    const LevelBytes now = phaseBytes(phase);
    const auto saved =
        savedBytes_.begin() + static_cast<std::ptrdiff_t>(phaseOffset(clampedPhase(phase)));
    return !std::equal(now.begin(), now.end(), saved);
}

std::uint8_t RomDocument::startingLives() const {
    requireOpen();
    return bytes_.at(static_cast<std::size_t>(layout_.StartingLivesOffset));
}

void RomDocument::rebuildBlockSheet(const NESColourTable& colours) {
    // Colours given while closed are not remembered; the next open brings its own.
    if (!open_) {
        return;
    }
    colours_ = colours;
    blockSheet_ = BuildBlockSheet(layout_, {bytes_, levelPalettes_, colours_});
    emit sheetChanged();
}

// The number goes along with each paint step, so that the steps of one stroke can be told from
// those of the next.
void RomDocument::beginStroke() {
    ++stroke_;
}

int RomDocument::paintCells(const QList<QPoint>& cells, std::uint8_t type) {
    if (!open_) {
        return 0;
    }
    // Only the low four bits count as the type: 0x13 is taken as 0x03.
    const std::uint8_t value = type & 0x0F;
    QList<CellValue> before;
    QList<CellValue> after;
    for (const QPoint& cell : cells) {
        if (cell.x() < 0 || cell.x() >= kGridColumns || cell.y() < 0 || cell.y() >= kGridRows) {
            continue;
        }
        const int index = cell.y() * kGridColumns + cell.x();
        const std::uint8_t old = grid_[static_cast<std::size_t>(index)];
        // grid_ does not change until the push, so a cell given twice would still look unpainted;
        // without this test it would be recorded and counted twice.
        const bool listed = std::any_of(after.begin(), after.end(),
                                        [index](const CellValue& c) { return c.index == index; });
        if (old != value && !listed) {
            before.append({index, old});
            after.append({index, value});
        }
    }
    if (!after.isEmpty()) {
        undoStack_->push(new PaintCellsCommand(*this, currentPhase_, stroke_, before, after));
    }
    return static_cast<int>(after.size());
}

// Boils a whole grid down to the cells that differ, so the step carries the old and new values of
// those alone.
int RomDocument::editCells(const LevelGrid& after, const QString& what) {
    if (!open_) {
        return 0;
    }
    QList<CellValue> was;
    QList<CellValue> becomes;
    for (int index = 0; index < kGridCells; ++index) {
        const auto at = static_cast<std::size_t>(index);
        const std::uint8_t value = after[at] & 0x0F;
        if (grid_[at] != value) {
            was.append({index, grid_[at]});
            becomes.append({index, value});
        }
    }
    if (!becomes.isEmpty()) {
        undoStack_->push(new EditCellsCommand(*this, currentPhase_, was, becomes, what));
    }
    return static_cast<int>(becomes.size());
}

bool RomDocument::importLevel(int phase, const LevelBytes& bytes, const QString& what) {
    requireOpen();
    const int target = clampedPhase(phase);
    // The answer is about the target only: it is true for the phase on screen even when the bytes
    // were the same and no step was made.
    const bool onScreen = target == currentPhase_;
    // The same bytes into a phase that holds them already change nothing.
    if (phaseBytes(target) != bytes) {
        undoStack_->push(new PhaseBytesCommand(*this, target, bytes, what));
    }
    return onScreen;
}

bool RomDocument::importLevelFile(int phase, const QString& path) {
    // The file is read first; the open check and the clamping of the phase are left to
    // importLevel.
    const LevelData level = ReadLevelFile(path);
    if (level.verdict != LevelData::Verdict::Accepted) {
        return false;
    }
    importLevel(phase, level.bytes);
    return true;
}

void RomDocument::setStartingLives(std::uint8_t lives) {
    requireOpen();
    const std::uint8_t before = startingLives();
    if (before != lives) {
        undoStack_->push(new StartingLivesCommand(*this, before, lives));
    }
}

void RomDocument::replaceBytes(const ByteArray& bytes, const QString& what) {
    requireOpen();
    // Phases are found at the layout's fixed offsets, in savedBytes_ as well, so the image has to
    // keep its size.
    if (bytes.size() != bytes_.size()) {
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors", "The new image has %1 bytes; the open image has %2.")
                        .arg(bytes.size())
                        .arg(bytes_.size()));
    }
    if (bytes != bytes_) {
        undoStack_->push(new ReplaceBytesCommand(*this, bytes_, bytes, what));
    }
}

void RomDocument::requirePhase(int phase) const {
    requireOpen();
    // Phases count from 0 in the code and from 1 in the message: index 5 in an image of 5 phases
    // is reported as phase 6.
    if (phase < 0 || phase >= phaseCount()) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors",
                                        "This ROM image has phases 1 to %1; there is no phase %2.")
                .arg(phaseCount())
                .arg(phase + 1));
    }
}

// The command holds its bytes from before and after by now, so it can be asked before it touches
// the document. release hands it to the stack, which owns what is pushed; one that changes nothing
// is deleted with the unique_ptr.
void RomDocument::pushPhasesCommand(std::unique_ptr<PhasesCommand> command) {
    if (command->changesBytes()) {
        undoStack_->push(command.release());
    }
}

void RomDocument::movePhase(int from, int to) {
    // Both numbers are checked before they are compared, so moving a phase the image does not have
    // onto itself still throws. copyPhase and swapPhases keep the same order.
    requirePhase(from);
    requirePhase(to);
    if (from != to) {
        pushPhasesCommand(std::make_unique<MovePhaseCommand>(*this, from, to));
    }
}

void RomDocument::copyPhase(int from, int to) {
    requirePhase(from);
    requirePhase(to);
    if (from != to) {
        pushPhasesCommand(std::make_unique<CopyPhaseCommand>(*this, from, to));
    }
}

void RomDocument::swapPhases(int phase, int other) {
    requirePhase(phase);
    requirePhase(other);
    if (phase != other) {
        pushPhasesCommand(std::make_unique<SwapPhasesCommand>(*this, phase, other));
    }
}

void RomDocument::importPhases(const LevelPack& phases) {
    requireOpen();
    // All entries are checked before the step is made, so one bad number refuses the whole pack
    // and leaves the image alone.
    for (const auto& entry : phases) {
        requirePhase(entry.first);
    }
    if (!phases.empty()) {
        pushPhasesCommand(std::make_unique<ImportPhasesCommand>(*this, phases));
    }
}

LevelPack RomDocument::phasePack(int first, int last) const {
    requirePhase(first);
    requirePhase(last);
    LevelPack pack;
    // Both ends are included: 2 to 4 gives three phases. With first above last the pack is empty
    // and no error is thrown.
    for (int phase = first; phase <= last; ++phase) {
        pack.emplace(phase, phaseBytes(phase));
    }
    return pack;
}

PatchPreview RomDocument::previewPatch(std::span<const std::uint8_t> patch,
                                       const QString& patchName,
                                       const PatchProgress& progress) const {
    requireOpen();
    const ByteArray& image = bytes_;
    ByteArray patched = ApplyPatch(image, patch, progress);
    if (patched.size() != image.size()) {
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors",
                        "Brickyard cannot apply %1: it changes the size of the image "
                        "(%2 bytes, then %3).")
                        .arg(patchName)
                        .arg(image.size())
                        .arg(patched.size()));
    }
    return PreviewPatched(layout_, image, std::move(patched));
}

void RomDocument::applyPatchChoice(const PatchPreview& preview, const PatchChoice& choice,
                                   const QString& what) {
    requireOpen();
    // Combines with the bytes as they are now, not as they were at the preview; replaceBytes then
    // checks the size and makes the step.
    replaceBytes(CombinePatched(layout_, bytes_, preview.patched, choice), what);
}

void RomDocument::writeCells(int phase, const QList<CellValue>& cells) {
    // grid_ holds only the phase on screen, so the right phase has to be loaded before its cells
    // are set; otherwise undoing an edit made in another phase would write over the one shown.
    showPhase(phase);
    QList<int> changed;
    changed.reserve(cells.size());
    for (const CellValue& cell : cells) {
        grid_[static_cast<std::size_t>(cell.index)] = cell.type;
        changed.append(cell.index);
    }
    // Written through at once: nothing that reads the bytes waits on the grid.
    StoreLevel(grid_, PackedLevel(bytes_.data() + phaseOffset(currentPhase_), kLevelBytes));
    emit cellsChanged(changed);
    emit phaseContentChanged(currentPhase_);
}

void RomDocument::writePhaseBytes(int phase, const LevelBytes& bytes) {
    std::copy(bytes.begin(), bytes.end(),
              bytes_.begin() + static_cast<std::ptrdiff_t>(phaseOffset(phase)));
    // Unlike writeCells this does not switch phases: one off screen changes in the bytes alone,
    // and only phaseContentChanged tells of it.
    if (phase == currentPhase_) {
        loadPhase();
        emit phaseReplaced();
        emit cellsChanged(allCells());
    }
    emit phaseContentChanged(phase);
}

void RomDocument::writeLives(std::uint8_t lives) {
    bytes_.at(static_cast<std::size_t>(layout_.StartingLivesOffset)) = lives;
    emit livesChanged(lives);
}

void RomDocument::writeAllBytes(const ByteArray& bytes) {
    const LevelGrid shown = grid_;
    bytes_ = bytes;
    // The tiles and level palettes may have changed too.
    levelPalettes_ = LoadLevelPalettes(bytes_, layout_.LevelPaletteOffset);
    // Needs the new bytes and the palettes just read from them, so it follows both.
    blockSheet_ = BuildBlockSheet(layout_, {bytes_, levelPalettes_, colours_});
    loadPhase();
    emit sheetChanged();
    emit livesChanged(startingLives());
    // Bytes that leave the phase on screen as it shows leave it unreplaced.
    if (grid_ != shown) {
        // Also drops the selection, through the connection made in the constructor; new bytes that
        // leave these cells alone keep it.
        emit phaseReplaced();
    }
    emit cellsChanged(allCells());
    for (int phase = 0; phase < layout_.NumberOfLevels; ++phase) {
        emit phaseContentChanged(phase);
    }
}

QImage RomDocument::levelPicture(bool gridlines, std::uint8_t gridlineColour) const {
    return DrawLevel(grid_, blockSheet(), gridlines, gridlineColour);
}

QImage RomDocument::pickerPicture(int selectedBlock) const {
    return DrawBlockPicker(blockSheet(), selectedBlock);
}

void RomDocument::select(QRect cells) {
    // normalized gives a rectangle dragged up or to the left a positive size; the null one from
    // clearSelection stays empty.
    select(CellSelection::fromRect(cells.normalized()));
}

void RomDocument::select(const CellSelection& cells) {
    if (!open_ || cells == selection_) {
        return;
    }
    // A step pushed where steps were undone drops them, and the stack's saved
    // state with them when it lay among them: where they only selected, the
    // image is still as saved.
    const bool saved = !changedSinceSaved();
    undoStack_->push(new ChangeSelectionCommand(*this, currentPhase_, selection_, cells));
    // Say the image was saved after step 3, a selection, and that step was then undone: the push
    // drops it and cleanIndex becomes -1, so the state after the new selection is marked clean
    // instead.
    if (saved && undoStack_->cleanIndex() < 0) {
        undoStack_->setClean();
    }
}

void RomDocument::invertSelection() {
    select(selection_.inverted());
}

int RomDocument::editCellsAndSelect(const LevelGrid& after, const QString& what, QRect selected) {
    if (!open_) {
        return 0;
    }
    // The same comparison as in editCells, made ahead so that a macro is opened only when
    // editCells has a step to put into it.
    const LevelGrid& now = grid();
    const bool changes =
        !std::equal(after.begin(), after.end(), now.begin(),
                    [](std::uint8_t to, std::uint8_t from) { return (to & 0x0F) == from; });
    if (!changes) {
        select(selected);
        return 0;
    }
    undoStack_->beginMacro(QCoreApplication::translate("RomDocument", "%1 in Phase %2")
                               .arg(what)
                               .arg(currentPhase_ + 1));
    // The edit goes in before the selection; undo runs the parts in reverse, so the selection goes
    // back first and the cells after it.
    const int changed = editCells(after, what);
    select(selected);
    undoStack_->endMacro();
    return changed;
}

void RomDocument::writeSelection(int phase, const CellSelection& cells) {
    // Has to come first: a change of phase emits phaseChanged, which drops the selection, and one
    // set earlier would be lost.
    showPhase(phase);
    if (cells != selection_) {
        selection_ = cells;
        emit selectionChanged(selection_.bounds());
    }
}

void RomDocument::dropSelection() {
    // Sets the member directly, without an undo step; the test keeps the signal back when nothing
    // was selected.
    if (!selection_.isEmpty()) {
        selection_ = CellSelection();
        emit selectionChanged(QRect());
    }
}

bool RomDocument::changedSinceSaved() const {
    const int clean = undoStack_->cleanIndex();
    // A negative index means that no undo or redo leads back to the saved state.
    if (clean < 0) {
        return true;
    }
    const int index = undoStack_->index();
    // Command n leads from index n to n + 1. With clean 2 and index 4, commands 2 and 3 are looked
    // at, and the same two with clean 4 and index 2.
    for (int step = std::min(clean, index); step < std::max(clean, index); ++step) {
        if (undoStack_->command(step)->id() != ChangeSelectionCommand::kId) {
            return true;
        }
    }
    return false;
}

void RomDocument::showModifiedState() {
    const bool modified = isModified();
    // The stack emits as steps come and go; only a change of the answer is passed on.
    if (modified != modifiedShown_) {
        modifiedShown_ = modified;
        emit modifiedChanged(modified);
    }
}

} // namespace brickyard
