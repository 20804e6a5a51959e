#pragma once

// Runs a piece of a test in a child process of its own: one that may be
// killed part-way, or that runs as another user.

#include <functional>

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/types.h>

namespace brickyard::fixtures {

struct ChildEnd {
    // The signal that killed it, or 0 when it exited.
    int signal = 0;
    int exitCode = -1;
};

// Forks; the child runs `work` and exits with what it returns (1 when it
// throws), never returning into the test.
ChildEnd RunInChild(const std::function<int()>& work);

// RunInChild as the user and group given, with no supplementary groups.
// Only root may; the child exits with 126 when it cannot become the user.
ChildEnd RunInChildAs(uid_t user, gid_t group, const std::function<int()>& work);

} // namespace brickyard::fixtures

#endif
