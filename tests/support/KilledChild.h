#pragma once
// A child process for kill tests: it runs a body that never returns, tells the parent through a pipe
// when it is ready, and is killed with SIGKILL at the moment the test chooses.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace wr::test {

class KilledChild {
 public:
  // Forks; the child runs `body(fd)` with the write end of the pipe and must not return from it.
  template <class Body>
  explicit KilledChild(Body&& body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::forward<Body>(body)(fds[1]);
      _exit(3);
    }
    close(fds[1]);
    fd_ = fds[0];
  }
  ~KilledChild() {
    if (fd_ >= 0) close(fd_);
    if (pid_ > 0 && !reaped_) KillAndReap();
  }
  KilledChild(const KilledChild&) = delete;
  KilledChild& operator=(const KilledChild&) = delete;

  bool started() const { return pid_ > 0 && fd_ >= 0; }
  // The read end of the child's pipe.
  int fd() const { return fd_; }
  // Waits for the child's one-byte "ready"; false when it ended without sending it.
  bool WaitReady() {
    char go = 0;
    return read(fd_, &go, 1) == 1;
  }
  void Kill() const { kill(pid_, SIGKILL); }
  // Kills (if not yet) and reaps the child; true when SIGKILL ended it, not the child itself.
  bool KillAndReap() {
    Kill();
    int status = 0;
    reaped_ = waitpid(pid_, &status, 0) == pid_;
    return reaped_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  bool reaped_ = false;
};

}  // namespace wr::test
