#pragma once
// The signals that end a desktop game (SIGTERM, SIGHUP, SIGINT) are taken as a close of the
// window. They are blocked in every thread and read from a descriptor between frames, so the
// game leaves as a close does (GameApp::Leave: the board runs to rest, the round is stored)
// instead of ending wherever a handler would interrupt it.

namespace qf {

class QuitSignals {
 public:
  // Before SDL or anything else starts a thread: threads inherit the blocked set.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Whether one of them has come; never waits.
  bool Arrived();

 private:
  int fd_ = -1;
};

}  // namespace qf
