#pragma once

#include "core/files/JournalFolders.h"

namespace brickyard::fixtures {

// For a test that hands down journal folders of its own for a while: puts
// back those handed down when it was made, when it goes.
class SavedJournalFolders {
public:
    SavedJournalFolders() : saved_(HandedDownJournalFolders()) {}
    ~SavedJournalFolders() { SetJournalFolders(saved_); }
    SavedJournalFolders(const SavedJournalFolders&) = delete;
    SavedJournalFolders& operator=(const SavedJournalFolders&) = delete;

private:
    JournalFolders saved_;
};

} // namespace brickyard::fixtures
