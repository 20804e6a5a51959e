#pragma once

#include <QString>

namespace brickyard {

// Makes the folder, and any missing folder above it, private to the user:
// mode 0700, given as each is made, so that none is ever open to others. An
// existing `folder` the user owns loses the group's and others' permissions
// (where its file system keeps modes); existing folders above it are left as
// they are. False (errno says why) when it cannot be made or is no folder.
// Elsewhere than on Unix, the folder is made.
bool MakePrivateFolder(const QString& folder);

// Makes the folder `name` in `folder` private to the user (MakePrivateFolder),
// for copies of the user's files. `folder` itself is made private when this
// makes it, or when it is `programsOwn` (the one the program chose by
// default, where no user chose a mode); one the user chose keeps the mode
// they gave it. False (errno says why) when either cannot be made.
bool MakePrivateSubfolder(const QString& folder, const QString& name, const QString& programsOwn);

} // namespace brickyard
