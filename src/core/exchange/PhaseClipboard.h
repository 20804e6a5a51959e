#pragma once

#include <optional>

#include <QString>

#include "core/Bytes.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {

// A phase on the clipboard: the bytes of its level data file under a MIME
// type of our own, and the same bytes as a line of text that survives being
// pasted into a chat message and back.
inline const QString kPhaseMimeType = QStringLiteral("application/x-brickyard-phase");

QString PhaseToText(const LevelBytes& phase);
// The phase a text holds: "Brickyard phase:" then the level data file in hex
// digits, blanks and line breaks anywhere after the colon. Nothing for any
// other text.
std::optional<LevelBytes> PhaseFromText(const QString& text);
// The phase a level data file's bytes hold; nothing unless they are one.
std::optional<LevelBytes> PhaseFromLevelData(const ByteArray& file);

} // namespace brickyard
