#include "app/QuitSignals.h"

#if defined(__linux__)
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>
#endif

namespace qf {

#if defined(__linux__)

namespace {
sigset_t QuitSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  sigaddset(&set, SIGINT);
  return set;
}
// A program the game starts (the browser a link opens) must not inherit the blocked set and
// shrug off its own SIGTERM.
void UnblockInChild() {
  const sigset_t set = QuitSet();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

QuitSignals::QuitSignals() {
  const sigset_t set = QuitSet();
  // Without the descriptor the signals keep their usual effect (SDL turns SIGTERM and SIGINT
  // into a quit event, which leaves the same way).
  fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
  if (fd_ < 0) return;
  pthread_atfork(nullptr, nullptr, UnblockInChild);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

QuitSignals::~QuitSignals() {
  if (fd_ < 0) return;
  close(fd_);
  const sigset_t set = QuitSet();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool QuitSignals::Arrived() {
  if (fd_ < 0) return false;
  signalfd_siginfo info;
  return read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info);
}

#else

QuitSignals::QuitSignals() = default;
QuitSignals::~QuitSignals() = default;
bool QuitSignals::Arrived() { return false; }

#endif

}  // namespace qf
