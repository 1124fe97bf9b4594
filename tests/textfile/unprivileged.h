// Runs a check in a child process without root's right to write anywhere, so that a
// read-only folder is read-only for the test whoever runs it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace textfile::testing {

// The user that owns nothing on a Debian system.
inline constexpr uid_t kNobody = 65534;

// The check's result as seen in the child; false also when the child could not run.
inline bool RunUnprivileged(const std::function<bool()>& check) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace textfile::testing
