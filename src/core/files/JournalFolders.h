#pragma once

#include <QString>

namespace brickyard {

// Where the journals of writes in place lie (core/files/WriteJournal.h).
// Which folders those are only the program knows (UserDataFolder in
// core/settings/ProgramFiles.h), so each program's main hands them down
// once, before it reads or writes a file. Until then there are none: a
// write in place is refused, and no journal is looked for.
struct JournalFolders {
    // The running program's user data folder: its journals go into
    // `journal` there.
    QString userData;
    // The default user data folder, whose `journal` earlier versions used:
    // looked in too. When it is also the user data folder, it is made
    // private to the user as the journal folder is.
    QString defaultUserData;
};

void SetJournalFolders(const JournalFolders& folders);
// The folders handed down; empty ones when none were.
JournalFolders HandedDownJournalFolders();

// The folder the journals lie in: the user data folder's `journal`; empty
// when none was handed down.
QString WriteJournalFolder();
// The default user data folder's `journal`, where earlier versions left
// theirs; empty when none was handed down.
QString EarlierWriteJournalFolder();

} // namespace brickyard
