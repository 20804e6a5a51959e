#include <QString>

#include <gtest/gtest.h>

#include "core/settings/ProgramFiles.h"

// The main of the core and command-line tests. As every program's main does,
// it hands down the journals' folders once: here those of a program without
// a folder of its own (the user's data folder, or the one
// BRICKYARD_USER_DATA_DIR names). Tests that need others hand theirs down
// for a while.
int main(int argc, char** argv) {
    brickyard::SetJournalFolders(brickyard::JournalFoldersFor(QString()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
