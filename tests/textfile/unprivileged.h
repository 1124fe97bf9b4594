// Runs a check in a child process without root's right to write anywhere, so that a
// read-only folder is read-only for the test whoever runs it.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace textfile::testing {

// The user that owns nothing on a Debian system.
inline constexpr uid_t kNobody = 65534;

// The check's result as seen in the child, run with `folder` as its working folder: the
// folder is entered before root's rights are dropped, so the folders above it need not
// be open to nobody (the check uses paths relative to it). False also when the child
// could not run or the check threw: the child always ends here, never returning into
// the rest of the test program.
inline bool RunUnprivileged(const std::filesystem::path& folder,
                            const std::function<bool()>& check) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        int status = 2;
        try {
            const bool entered = ::chdir(folder.c_str()) == 0;
            const bool dropped =
                ::geteuid() != 0 ||
                (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
            if (entered && dropped) status = check() ? 0 : 1;
        } catch (...) {
            status = 3;
        }
        ::_exit(status);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace textfile::testing
