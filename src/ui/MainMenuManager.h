#pragma once
// The main menu: diamonds, coins and the three best scores, the page of the current mode, the
// Rush and Move lock covers with their hints and unlock popups, the settings, store and
// leaderboard buttons, the task buttons and the character's greeting.
#include <vector>

#include "engine/Component.h"

namespace qf {

class Animator;
class AuthManager;
class GameObject;
class NavigationGraph;
class SkeletonAnimation;
class TaskManager;
class Text;
struct Task;

class MainMenuManager : public ComponentT<MainMenuManager> {
 public:
  static constexpr double kDefaultModeDelay = 0.5;
  static constexpr double kLockAnimDelay = 1.0;
  static constexpr double kGreetingSeconds = 3.5;

  // --- set in the scene ---
  NavigationGraph* myController = nullptr;
  std::vector<SkeletonAnimation*> characterAnims;  // Classic, Rush, Move
  Animator* rushAnim = nullptr;
  Animator* moveAnim = nullptr;
  GameObject* rushLock = nullptr;
  GameObject* moveLock = nullptr;
  Text* diamondText = nullptr;
  Text* coinText = nullptr;
  Text* bestScoreText = nullptr;
  Text* bestScoreRText = nullptr;
  Text* bestScoreMText = nullptr;
  bool isPlaying = false;
  // Found in the scene at start; without one the task row stays empty.
  TaskManager* taskManager = nullptr;
  // One clone of the template (a TaskButton with its UI button) per current task goes here.
  GameObject* taskParent = nullptr;
  GameObject* taskButtonTemplate = nullptr;
  // Found in the scene at start; without one the leaderboard button says the boards are offline.
  AuthManager* authManager = nullptr;
  // Coins to unlock each mode (also the amount from which its lock shakes).
  int rushPrice = 30000;
  int movePrice = 100000;

  void UpdateDiamondText();
  // Pays the diamonds of a video watched from the store page.
  void RewordDiamond(int amount);
  void UpdateCoinText();
  void UpdateTaskButtons();
  void OpenTask(Task& task);
  void UpdateLockStatus();
  void UpdateLockAnim();
  void ShowBanner();
  void SetDefaultMode();
  void SetClassicMode();
  void SetRushMode();
  void SetMoveMode();
  void OpenUnlockRushTip1();
  void OpenUnlockRushTip2();
  void OpenUnlockMoveTip1();
  void OpenUnlockMoveTip2();
  void UnlockRush();
  void UnlockMove();
  void UnlockEffect();
  void UpdateBestScore();
  void ClickNezha();
  void UpdateLanguage();
  void ShowLeaderBoard();
  void OpenSettings();
  void OpenStore();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine ChangeAnimation();
  void OpenTip(const char* name, bool unlockOnConfirm, bool rush);
  // Spends the price when the coins are there; false (and nothing changed) otherwise.
  bool Unlock(bool rush);
};

}  // namespace qf
