#include "core/files/JournalFolders.h"

#include <mutex>

namespace brickyard {
namespace {

// Handed down before any other thread starts, read by every write; tests
// hand down their own folders for a while.
std::mutex gMutex;
JournalFolders gFolders;

QString JournalFolderIn(const QString& userData) {
    return userData.isEmpty() ? QString() : userData + QStringLiteral("/journal");
}

} // namespace

void SetJournalFolders(const JournalFolders& folders) {
    const std::lock_guard lock(gMutex);
    gFolders = folders;
}

JournalFolders HandedDownJournalFolders() {
    const std::lock_guard lock(gMutex);
    return gFolders;
}

QString WriteJournalFolder() {
    return JournalFolderIn(HandedDownJournalFolders().userData);
}

QString EarlierWriteJournalFolder() {
    return JournalFolderIn(HandedDownJournalFolders().defaultUserData);
}

} // namespace brickyard
