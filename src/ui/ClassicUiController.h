#pragma once
// The game screen's controller as the board sees it. It keeps what the head-up display shows
// (score, level, multiplier, progress, the notices raised) so that the drawing and the headless
// driver read one truth. The popups around the end of a round (results, resurrection offers,
// the gift's video offer) are not built yet: their routines end at once and say so.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace qf {

class Animator;

class ClassicUiController : public ComponentT<ClassicUiController> {
 public:
  Animator* mapFrame = nullptr;  // the board's frame: "turn red", "turn blue", "turn normal"

  // What the HUD shows.
  int shownScore = 0;
  int shownLevel = 1;
  int shownWeight = 1;
  float levelProgress = 0.f;
  bool mouthOpen = false;
  int newRecordNotices = 0;
  // Every notice raised, in order ("LevelUp:x 2", "ScoreTips:Combo x2", "RvPopup" ...).
  std::vector<std::string> notices;

  void UpdateScore(int score) { shownScore = score; }
  void UpdateLevel(int level) { shownLevel = level; }
  void UpdateWeight(int weight) { shownWeight = weight; }
  void SetLevelIndicator(float progress) { levelProgress = progress; }
  // The prop buttons follow the highest level; they come with the prop manager.
  void UpdatePropIndicators() {}
  void ShowLevelUp(const std::string& text) { notices.push_back("LevelUp:" + text); }
  void ShowScoreTips(const std::string& desc, const std::string& number) {
    notices.push_back("ScoreTips:" + desc + " " + number);
  }
  void NewRecordNotice();
  void MouseBite() { mouthOpen = true; }
  void CloseMouse() { mouthOpen = false; }
  bool IsFrameRed() const;
  void ShowRvPopup() { notices.push_back("RvPopup"); }

  // Not built yet (they need the popup kit): each records that it was asked for and ends.
  Routine ShowGameOverUi();
  Routine ShowResurrectUsingRv();
  Routine ShowResurrectUsingDiamond(int price);
};

}  // namespace qf
