#pragma once
// Progress reports for the task service. The inventory and the game screen report as things
// happen; the service, which lives above them, implements this, so they never depend on it.
namespace qf {

enum class TaskType {
  ClassicRound = 0,
  RushRound = 1,
  MoveRound = 2,
  FHLGot = 3,
  HTLGot = 4,
  HJQGot = 5,
  CoinsGot = 6,
  CScoreReached = 7,
  RScoreReached = 8,
  MScoreReached = 9,
  DiamondGot = 10,
  CNewRecord = 11,
  RNewRecord = 12,
  MNewRecord = 13,
};

class TaskReporter {
 public:
  virtual ~TaskReporter() = default;
  virtual void Achieve(TaskType taskType, int value) = 0;
};

}  // namespace qf
