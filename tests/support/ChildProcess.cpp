/*
 * Both public functions share one fork, wait and decode routine and differ in the step the child
 * takes before the work. The child leaves through _exit, so it runs none of the test program's
 * exit handlers.
 */
#include "ChildProcess.h"

#ifdef Q_OS_UNIX
#include <cstdio>
#include <exception>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brickyard::fixtures {
namespace {

ChildEnd Run(const std::function<bool()>& become, const std::function<int()>& work) {
    // Text still in the stdio buffers would be copied into the child by the fork and printed
    // twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 126;
        if (become()) {
            try {
                code = work();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
                code = 1;
            } catch (...) {
                code = 1;
            }
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return {};
    }
    if (WIFSIGNALED(status)) {
        return {WTERMSIG(status), -1};
    }
    return {0, WEXITSTATUS(status)};
}

} // namespace

ChildEnd RunInChild(const std::function<int()>& work) {
    return Run([] { return true; }, work);
}

ChildEnd RunInChildAs(uid_t user, gid_t group, const std::function<int()>& work) {
    return Run(
        [user, group] {
            // The user changes last: once root is given up, the process may no longer change its
            // groups.
            return ::setgroups(0, nullptr) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
        },
        work);
}

} // namespace brickyard::fixtures

#endif
