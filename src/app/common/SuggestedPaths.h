#pragma once

#include <QString>

namespace brickyard {

class RomDocument;

// Where file dialogs start: the open image's folder, or nothing (the dialog
// then starts in the folder last used).
QString ImageFolder(const RomDocument& document);

// The path a save dialog offers: `name` in the image's folder, or the bare
// name without an image.
QString SuggestedPath(const RomDocument& document, const QString& name);

// The open image's file name without its folder and extension ("level" for
// ".../level.nes"); "level" without an image.
QString ImageBaseName(const RomDocument& document);

// The path with `suffix` added when its file name has no extension.
QString WithDefaultSuffix(const QString& path, const QString& suffix);

} // namespace brickyard
