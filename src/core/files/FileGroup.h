#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "core/Bytes.h"

namespace brickyard {

// One file of a group: its name in the folder (no folder part) and its bytes.
struct GroupFile {
    QString name;
    ByteArray bytes;
};

// Writes the files into the folder as one: every file or none. The folder,
// and the folders above it, are made when missing, and removed again when
// the write fails. Other files in the folder are left alone.
//
// Nothing is written until every name has been checked: a name that leads
// to one of the inputs (a symbolic or hard link to it, see
// RefuseOverwritingInput in core/files/FileIO.h), a folder, a named pipe or a
// device in the way, or a file that may not be written, refuses the whole
// group. The files are then written into a hidden folder of the writer's own
// inside the folder (".brickyard-<process id>-<random>", on the same file
// system), and renamed to their names only when all were written. Renaming
// replaces whatever stands at a name, a symbolic link among them, and never
// follows it. A failure while renaming puts back what stood at the names
// already done. A writer that was killed leaves its hidden folder behind;
// the next group written into the folder removes it.
//
// For tests, the write-step hook (core/files/WriteJournal.h) sees
// WriteStep::Written after each file is in the hidden folder and
// WriteStep::Finished after each file is renamed, with the count of files
// done so far.
//
// Throws Error: "Cannot create folder <folder>"; "Cannot create file <path>"
// for a folder in the way; "Cannot write file <path>: <reason>" (for an
// input, "it is the input file <input>"), naming the file at its final path.
void WriteFileGroup(const QString& folder, const std::vector<GroupFile>& files,
                    const QStringList& inputs);

} // namespace brickyard
