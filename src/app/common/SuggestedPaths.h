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

// A path typed into a dialog, as it is meant: a relative one (a bare name
// too) lies in `folder`; an absolute one, or any without a folder to
// resolve against, stays as typed.
QString ResolvedAgainst(const QString& folder, const QString& typed);

// A path typed into a dialog, resolved against the open image's folder, so
// that it never depends on the folder the program was started in.
QString TypedPath(const RomDocument& document, const QString& typed);

// The path with `suffix` added when its file name has no extension.
QString WithDefaultSuffix(const QString& path, const QString& suffix);

} // namespace brickyard
