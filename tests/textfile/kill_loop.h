// Kills a forked writer at random moments. The writer tells, in memory shared with the
// test, which call it is in, so a test can show that its kills really fell inside the
// writes it means to interrupt.
#pragma once

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <new>
#include <random>

namespace textfile::testing {

// Where a forked writer is at the moment it is killed, in memory shared with the test.
enum class Phase : int { Between, Appending, Replacing };
class SharedPhase {
  public:
    SharedPhase()
        : p_(static_cast<std::atomic<int>*>(::mmap(nullptr, sizeof(std::atomic<int>),
                                                   PROT_READ | PROT_WRITE,
                                                   MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        new (p_) std::atomic<int>(0);
    }
    ~SharedPhase() { ::munmap(p_, sizeof(std::atomic<int>)); }
    SharedPhase(const SharedPhase&) = delete;
    SharedPhase& operator=(const SharedPhase&) = delete;
    void Set(Phase p) { p_->store(static_cast<int>(p)); }
    Phase Get() const { return static_cast<Phase>(p_->load()); }

  private:
    std::atomic<int>* p_;
};

// Forks a writer running `loop` forever, kills it after a random pause and returns the
// phase it was killed in.
inline Phase KillAtRandom(SharedPhase& phase, std::mt19937& rng,
                          const std::function<void()>& loop) {
    phase.Set(Phase::Between);
    const pid_t pid = ::fork();
    if (pid < 0) return Phase::Between;
    if (pid == 0) {
        try {
            for (;;) loop();
        } catch (...) {
        }
        ::_exit(1);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(500, 8000)(rng));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return phase.Get();
}

}  // namespace textfile::testing
