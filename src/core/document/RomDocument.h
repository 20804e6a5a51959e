#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include "core/Bytes.h"
#include "core/Error.h"
#include "core/compare/PatchPreview.h"
#include "core/editing/CellSelection.h"
#include "core/exchange/LevelPack.h"
#include "core/files/FileIO.h"
#include "core/graphics/NesColours.h"
#include "core/history/RestorePointStore.h"
#include "core/patch/PatchProgress.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/RomLayout.h"
#include "core/settings/DescriptionChoice.h"

class QUndoStack;

namespace brickyard {

class PhasesCommand;

// A cell of the phase on screen and the block type it takes.
struct CellValue {
    int index = 0; // row * kGridColumns + column
    std::uint8_t type = 0;
    friend bool operator==(const CellValue&, const CellValue&) = default;
};

// The one model of an open ROM image: its bytes, the description's layout,
// the phase on screen and the block pictures. Every change goes through one
// write path per kind and is announced by a signal, so views redraw because
// the document said what changed. Edits of the image (cells, imported
// phases, lives, replaced bytes) are undoable steps on its undo stack.
//
// The phase on screen is also kept unpacked, as a grid for the views and
// the tools. Every edit of its cells packs them into the bytes as it makes
// them, so the bytes are always the image as shown.
//
// No operation reads or writes outside the bytes: an image is taken on only
// when its layout fits it.
class RomDocument : public QObject {
    Q_OBJECT
public:
    explicit RomDocument(QObject* parent = nullptr);
    ~RomDocument() override;

    bool isOpen() const { return open_; }
    // Every byte of the opened file, header included, with every edit made
    // since: what a save would write. Empty while closed.
    const ByteArray& bytes() const { return bytes_; }
    // The bytes as last opened or saved (what the file on disk should hold).
    const ByteArray& savedBytes() const { return savedBytes_; }
    // Where Save writes; kept by close.
    const QString& fileName() const { return fileName_; }
    // The description file the image was opened with.
    const QString& descriptionFileName() const { return descriptionFileName_; }
    // Why that description was taken for the image.
    DescriptionMatch descriptionMatch() const { return descriptionMatch_; }
    const RomLayout& layout() const { return layout_; }
    int phaseCount() const { return open_ ? layout_.NumberOfLevels : 0; }
    // 0-based.
    int currentPhase() const { return currentPhase_; }
    const LevelGrid& grid() const { return grid_; }
    // The block type of a cell (column, row) of the phase on screen.
    std::uint8_t cellType(QPoint cell) const {
        return grid_[static_cast<std::size_t>(cell.y() * kGridColumns + cell.x())];
    }
    const LevelPaletteBytes& levelPalettes() const { return levelPalettes_; }
    // Every block picture; null until an image is opened.
    const QImage* blockSheet() const { return blockSheet_ ? &*blockSheet_ : nullptr; }
    QUndoStack* undoStack() const { return undoStack_; }
    // Whether the image differs from the file as last opened or saved, by
    // the undo stack's clean state.
    bool isModified() const;

    // The phase, import and lives operations throw Error while closed.
    // The 48 bytes a phase has now, edits included: what every reader of a
    // phase reads.
    LevelBytes phaseBytes(int phase) const;
    // Whether a phase now differs from the file as last opened or saved.
    bool isPhaseModified(int phase) const;
    std::uint8_t startingLives() const;

    // Reads the image and its description into temporaries, checks that the
    // layout fits the image, decodes the block sheet, and only then takes
    // them on, showing phase 0. On any failure Error is thrown and the
    // document is exactly as it was (still on its old image, or closed).
    // The refusal of a layout begins "Brickyard cannot use this ROM image",
    // or "Brickyard cannot use this file" when nothing the description names
    // lies inside it.
    void open(const QString& romPath, const QString& descriptionPath,
              const NESColourTable& colours);
    // The same in two steps, for a caller that has its own work to finish
    // between reading and showing the image (and may then drop it): Read
    // does all the reading and checking and throws as open does; open takes
    // what it read and cannot fail.
    struct ReadImage {
        QString fileName;
        QString descriptionFileName;
        DescriptionMatch descriptionMatch = DescriptionMatch::Given;
        ByteArray bytes;
        FileStamp stamp;
        RomLayout layout;
        LevelPaletteBytes levelPalettes{};
        std::optional<QImage> blockSheet;
        NESColourTable colours{};
    };
    static ReadImage Read(const QString& romPath, const QString& descriptionPath,
                          const NESColourTable& colours);
    // The same with the description chosen for the bytes as read
    // (ChooseDescription), so that the image is read once.
    using DescriptionPicker = std::function<DescriptionChoice(std::span<const std::uint8_t>)>;
    static ReadImage Read(const QString& romPath, const DescriptionPicker& pick,
                          const NESColourTable& colours);
    void open(ReadImage image);
    // Reads the image's bytes, edits included, with another description:
    // checks that its layout fits them and builds the block sheet, then
    // takes it on, showing the phase on screen (or the last one the layout
    // has) and emitting descriptionChanged. The steps made so far wrote at
    // the old layout's offsets, so the undo history is cleared; the edits
    // stay, as unsaved changes. On failure Error is thrown and nothing
    // changes.
    void changeDescription(const QString& descriptionPath, DescriptionMatch match);
    // Forgets the image and the sheet; keeps the file name.
    void close();
    // What a save may write over.
    enum class SaveOver {
        // Only the file opened or last saved: where another file has taken
        // its place at the path (a link planted there among them), the save
        // is refused with WriteWholeFile's error. A file that went away is
        // written anew.
        TheFileOpened,
        // Whatever file stands at the path, as the user agreed to.
        WhateverIsThere,
    };
    // Records a restore point of what the file holds (named `what`: "save"
    // or the command's name) when restore points are set, then writes the
    // bytes over the file atomically. On failure Error is thrown, the file is
    // left as it was and the edits stay in memory.
    void save(SaveOver over = SaveOver::TheFileOpened,
              const QString& what = QStringLiteral("save"));
    void save(const QString& what) { save(SaveOver::TheFileOpened, what); }
    // Writes the bytes to another file, which becomes the one the document
    // saves to; a file it replaces gets a restore point as a save's does. On
    // failure Error is thrown and the document stays on its old file.
    void saveAs(const QString& path);
    // Reads the file again and takes its bytes on as one undoable step
    // ("Revert"); the document is then unmodified, and undo brings the edits
    // back. Throws Error, changing nothing, when the file cannot be read or
    // no longer has the image's size.
    void revert();
    // Where save records restore points; none until set.
    void setRestorePointSettings(const RestorePointSettings& settings) {
        restorePoints_ = settings;
    }
    const RestorePointSettings& restorePointSettings() const { return restorePoints_; }
    // Takes what another program wrote into the file as one undo step
    // ("Reload"), after which the document counts as saved: undoing it
    // brings back what the editor had, as unsaved changes. Throws Error when
    // the file cannot be read or no longer has the image's size (nothing
    // changes then). A file that holds what was last opened or saved is only
    // taken as the file the document was saved to; the edits stay.
    void reload();
    // Whether a file stands at the path that is no longer the one opened or
    // last saved: another program wrote it, or the path now leads to another
    // file. A file that went away is not one.
    bool fileChangedOnDisk() const;

    // One phase up or down with wrap-around / to the phase (kept within the
    // phases), then unpack it. Not edits: no undo step.
    void pageForward();
    void pageBack();
    void jumpTo(int phase);

    // Redecodes every block picture, e.g. after the palette changed.
    void rebuildBlockSheet(const NESColourTable& colours);

    // Edits, each one undo step. A paint stroke (one press of the mouse
    // button to its release) is one step however many cells it paints:
    // beginStroke starts a new one. A cell that already holds the type adds
    // nothing and positions outside the grid do nothing. paintCells paints
    // cells (column, row) at once, one redraw; returns how many changed.
    void beginStroke();
    int paintCells(const QList<QPoint>& cells, std::uint8_t type);
    // The phase on screen becomes `after` in one step named `what` (the
    // tool: "Line", "Fill"); returns how many cells changed. Nothing changed
    // adds no step.
    int editCells(const LevelGrid& after, const QString& what);
    // Puts 48 bytes into a phase; the phase on screen is reloaded when it is
    // the target. Returns whether it was on screen. `what` names the step
    // ("Import Level", "Paste Phase").
    bool importLevel(int phase, const LevelBytes& bytes,
                     const QString& what = QCoreApplication::translate("RomDocument",
                                                                       "Import Level"));
    // Reads a level data file and imports it. Throws Error when the file is
    // missing or unreadable; returns false, changing nothing, when it is not
    // level data (its header is wrong).
    bool importLevelFile(int phase, const QString& path);
    void setStartingLives(std::uint8_t lives);
    // Replaces every byte (e.g. a patch applied); the image must keep its
    // size. The phase on screen is reloaded.
    void replaceBytes(const ByteArray& bytes, const QString& what);

    // Phases as units, each one undo step after which the phase on screen
    // is the one that moved. Phases are 0-based; Error for one the image
    // does not have. A step that would change no byte adds nothing.
    // The phase moves to the slot; the phases between shift by one.
    void movePhase(int from, int to);
    // The phase's bytes copied over another slot.
    void copyPhase(int from, int to);
    // The two phases trade places; `other` is shown.
    void swapPhases(int phase, int other);
    // Phases of a level pack (already placed where they go) put in; the phase
    // on screen stays.
    void importPhases(const LevelPack& phases);
    // The phases' bytes as they are now.
    LevelPack phasePack(int first, int last) const;

    // What a patch would make of the image as it is now, nothing changed.
    // Throws Error when it does not apply, changes the image's size (which an
    // open image keeps), or makes an image the description no longer fits;
    // patchName names it in the messages.
    // progress, when given, is told how far applying got and may cancel it
    // (PatchCancelled).
    PatchPreview previewPatch(std::span<const std::uint8_t> patch, const QString& patchName,
                              const PatchProgress& progress = {}) const;
    // The chosen parts of a preview's patched image put in as one undo step.
    // `what` names the step.
    void applyPatchChoice(const PatchPreview& preview, const PatchChoice& choice,
                          const QString& what);

    // The pictures of the phase on screen and of the picker.
    QImage levelPicture(bool gridlines, std::uint8_t gridlineColour) const;
    QImage pickerPicture(int selectedBlock) const;

    // The selection: a set of cells (column, row) of the phase on screen,
    // most often a rectangle, always inside the grid. It is
    // state of the document, changed by undo steps as the cells are, but no
    // change of the image: selecting never makes the image count as
    // modified. It means nothing once the phase on screen is another, was
    // rewritten as a whole, or the image closed: then it is dropped, as no
    // step of its own.
    const CellSelection& selectedCells() const { return selection_; }
    // The rectangle around the selected cells; null when nothing is selected.
    QRect selection() const { return selection_.bounds(); }
    // Selects the cells (clipped to the grid) as an undo step; the changes
    // that follow one another in a phase merge into one step. Selecting what
    // is selected adds nothing.
    void select(QRect cells);
    void select(const CellSelection& cells);
    void clearSelection() { select(QRect()); }
    // Selects the cells of the phase that are not selected, as select does.
    void invertSelection();
    // editCells and the selection moved to `selected`, as one step named as
    // editCells names it: a move or a paste takes its cells along. When no
    // cell changes, only the selection does, as select does it.
    int editCellsAndSelect(const LevelGrid& after, const QString& what, QRect selected);

signals:
    void opened();
    void closed();
    // The open image is read with another description (changeDescription):
    // its phases may be others, and more or fewer.
    void descriptionChanged();
    void phaseChanged(int phase);
    // The phase on screen was rewritten as a whole rather than edited cell
    // by cell: its bytes or the image's replaced (revert, reload, import,
    // a patch, a restore point, or the undo or redo of one of them) so that
    // it shows other cells. Sent before the cellsChanged that follows; what
    // was marked on its cells no longer means anything.
    void phaseReplaced();
    // Cells of the phase on screen took new types.
    void cellsChanged(const QList<int>& cells);
    // What a phase holds may have changed (its cells on screen or its bytes);
    // for views of every phase.
    void phaseContentChanged(int phase);
    void sheetChanged();
    void livesChanged(int lives);
    void saved();
    void modifiedChanged(bool modified);
    // The selected cells changed; `cells` is the rectangle around them.
    void selectionChanged(QRect cells);

private:
    friend class EditCellsCommand;
    friend class PaintCellsCommand;
    friend class PhaseBytesCommand;
    friend class PhasesCommand;
    friend class ReplaceBytesCommand;
    friend class StartingLivesCommand;

    // Revert and reload: the file's bytes taken on as one undo step named
    // stepName, after which the document counts as saved. A file of another
    // size is refused with sizeError's error; FileChanged takes nothing when
    // the file holds what was last opened or saved.
    enum class TakeWhen { Always, FileChanged };
    void takeFileBytes(const QString& stepName, TakeWhen when,
                       const std::function<Error(qsizetype)>& sizeError);

    // The write paths the undo steps use.
    void showPhase(int phase);
    void writeCells(int phase, const QList<CellValue>& cells);
    void writePhaseBytes(int phase, const LevelBytes& bytes);
    void writeLives(std::uint8_t lives);
    void writeAllBytes(const ByteArray& bytes);

    void requireOpen() const;
    void requirePhase(int phase) const;
    void pushPhasesCommand(std::unique_ptr<PhasesCommand> command);
    void loadPhase();
    std::size_t phaseOffset(int phase) const;
    int clampedPhase(int phase) const;

    bool open_ = false;
    ByteArray bytes_;
    ByteArray savedBytes_;
    QString fileName_;
    QString descriptionFileName_;
    DescriptionMatch descriptionMatch_ = DescriptionMatch::Given;
    // The file as opened or last saved.
    std::optional<FileStamp> stamp_;
    RomLayout layout_;
    LevelGrid grid_{};
    int currentPhase_ = 0;
    LevelPaletteBytes levelPalettes_{};
    std::optional<QImage> blockSheet_;
    // The colours the sheet was last built with.
    NESColourTable colours_{};
    QUndoStack* undoStack_;
    int stroke_ = 0;
    RestorePointSettings restorePoints_;

    // The selection and its write path.
    friend class ChangeSelectionCommand;
    // Shows the phase, then selects the cells there.
    void writeSelection(int phase, const CellSelection& cells);
    void dropSelection();
    // Whether a step between the saved state and now changed the image.
    bool changedSinceSaved() const;
    void showModifiedState();
    CellSelection selection_;
    bool modifiedShown_ = false;
};

} // namespace brickyard
