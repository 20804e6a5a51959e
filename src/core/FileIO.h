#pragma once

#include <span>

#include <QString>

#include "core/Bytes.h"

namespace brickyard {

// Reads every byte of the file. Throws Error("Cannot open file <path>") when
// the file cannot be opened or read, or the path names anything but a plain
// file (a folder, a named pipe, a device), which is never opened.
ByteArray ReadWholeFile(const QString& path);
// ReadWholeFile, as UTF-8 text.
QString ReadWholeTextFile(const QString& path);

// Replaces the file with exactly these bytes, atomically: the bytes go to a
// temporary file in the same folder, which is renamed over the target only
// when everything was written. On any failure the old file is left as it was,
// no temporary file remains, and Error is thrown ("Cannot create file <path>"
// when the file cannot be created, "Cannot write file <path>: <reason>" when
// writing or replacing fails part-way).
void WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes);

// The path as the user's platform spells it, for messages.
QString DisplayPath(const QString& path);

} // namespace brickyard
