#pragma once
// What the board and the round's components tell the game screen: numbers for the head-up
// display, notices, the frame's colour, the mascot, and the end of the round. The screen's
// controller implements it; the board only ever holds this, so the board never depends on the
// screen and a headless or test screen can stand in.
#include <string>

#include "engine/Routine.h"

namespace qf {

// The board's frame: plain, red while the round is close to its end, a short blue flash on a
// combo.
enum class FrameState { Normal, Red, Blue };

class GameScreen {
 public:
  virtual ~GameScreen() = default;

  virtual void UpdateScore(int score) = 0;
  virtual void UpdateLevel(int level) = 0;
  virtual void UpdateWeight(int weight) = 0;
  virtual void SetLevelIndicator(float progress) = 0;
  // The highest level or a prop count changed.
  virtual void UpdatePropIndicators() = 0;
  // A prop opens up for the first time: its button celebrates. `prop` is 1 FengHuoLun,
  // 2 HunTianLing, 3 HuoJianQiang.
  virtual void UnlockPropButton(int prop) = 0;

  virtual void ShowLevelUp(const std::string& text) = 0;
  virtual void NewRecordNotice() = 0;
  virtual void ShowScoreTips(const std::string& desc, const std::string& number) = 0;
  // A gift block was cleared: offer its reward.
  virtual void ShowRvPopup() = 0;

  virtual void SetFrame(FrameState state) = 0;
  virtual bool IsFrameRed() const = 0;
  virtual void MouseBite() = 0;
  virtual void CloseMouse() = 0;

  // The round is over without a resurrection: the screen runs its end-of-round routine.
  virtual void StartGameOverUi() = 0;
  // The offers; the caller runs the routine on itself, so it dies with the caller.
  virtual Routine ShowGameOverUi() = 0;
  virtual Routine ShowResurrectUsingRv() = 0;
  virtual Routine ShowResurrectUsingDiamond(int price) = 0;
};

}  // namespace qf
