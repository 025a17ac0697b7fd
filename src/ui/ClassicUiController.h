#pragma once
// The game screen's controller: the head-up display (score, best score, level and its progress,
// the multiplier badge, the diamond count, the prop buttons, the warning frame, the mouth that
// eats the board) and the short notices (level up, new record, combo). The scene sets its
// references; it also keeps what it last showed (shownScore ...) and every notice raised, so
// the headless driver and the tests read the same truth the player sees.
//
// The same controller runs the popups around the end of a round and around rewards: the rule
// cards, the resurrection offers, the results pages, the video offer for diamonds with its
// reward and flying diamonds, and the notices of an unfinished video and of a locked prop.
#include <functional>
#include <string>
#include <vector>

#include "board/GameScreen.h"
#include "data/TaskReporter.h"
#include "engine/Component.h"
#include "props/PropLevels.h"
#include "props/PropsScreen.h"
#include "services/AdvertScreen.h"

namespace qf {

class Popup;

class Animator;
class GameObject;
class MopubHelper;
class NavigationGraph;
class Player;
class PropIndicator;
class Slider;
class SoundSink;
class Text;
class Toggle;

class ClassicUiController : public ComponentT<ClassicUiController>,
                            public GameScreen,
                            public PropsScreen,
                            public AdvertScreen {
 public:
  // --- set in the scene, in the order the screen declares them ---
  Text* levelText = nullptr;
  GameObject* weight = nullptr;  // the multiplier badge; its child "Text" shows "x3"
  Text* scoreText = nullptr;
  Text* bestScoreText = nullptr;
  Text* recordOverSettings = nullptr;  // the Classic best on the pause panel
  Text* diamondText = nullptr;         // always a plain decimal: the count-up reads it back
  PropIndicator* fengHuoLunProp = nullptr;
  PropIndicator* hunTianLingProp = nullptr;
  PropIndicator* huoJianQiangProp = nullptr;
  GameObject* rvIcon = nullptr;
  Slider* slider = nullptr;
  GameObject* classicCanvas = nullptr;
  GameObject* flyingDiamond = nullptr;  // the template of one flying diamond
  GameObject* targetDiamond = nullptr;
  GameObject* timmer = nullptr;      // the Rush timer widget
  GameObject* moveWidget = nullptr;  // the Move counter widget
  Animator* fengHuoLun = nullptr;
  std::vector<GameObject*> fengHuoLunVFX;
  Animator* hunTianLing = nullptr;
  std::vector<GameObject*> hunTianLingVFX;
  Animator* huoJianQiang = nullptr;
  std::vector<GameObject*> huoJianQiangVFX;
  Animator* mouse = nullptr;     // integer "MouseState": 1 open, 2 bite, 3 close
  Animator* mapFrame = nullptr;  // the board's frame: "turn red", "turn blue", "turn normal"
  Animator* mapBg = nullptr;     // integer "level"
  Toggle* bgmToggle = nullptr;
  Toggle* audioEffectsToggle = nullptr;
  Toggle* vibrationToggle = nullptr;
  Player* _player = nullptr;
  // The music is played straight through the named-sound facility, past the effects manager;
  // the front end that owns the platform sets these two.
  SoundSink* bgmSink = nullptr;
  std::string bgmDatabase;

  // --- found when the scene starts ---
  NavigationGraph* _graphController = nullptr;
  MopubHelper* _mopubHelper = nullptr;
  TaskReporter* _taskManager = nullptr;

  // --- what the HUD shows ---
  int shownScore = 0;
  int shownLevel = 1;
  int shownWeight = 1;
  float levelProgress = 0.f;
  bool mouthOpen = false;
  int newRecordNotices = 0;
  // Every notice raised, in order ("LevelUp:x 2", "ScoreTips:Combo x2", "RvPopup" ...).
  std::vector<std::string> notices;

  void UpdateScore(int score) override;
  void UpdateLevel(int level) override;
  void UpdateWeight(int weight) override;
  void SetLevelIndicator(float progress) override;
  void UpdateDiamond() override;
  void UpdatePropIndicators() override;
  void UnlockPropButton(int prop) override;

  void ActivateFengHuoLun() override;
  void ActivateHunTianLing() override;
  void ActivateHuoJianQiang() override;
  void DeactivateFengHuoLun() override;
  void DeactivateHunTianLing() override;
  void DeactivateHuoJianQiang() override;
  // The popup "Props Unlock": "Level n To Unlock!".
  void ShowUnlockNotice(int n) override;

  void OpenMouse();
  void MouseBite() override;
  void CloseMouse() override;
  bool IsFrameRed() const override;

  void ShowLevelUp(const std::string& text) override;
  void NewRecordNotice() override;
  void ShowScoreTips(const std::string& desc, const std::string& number) override;
  void ShowRvButton();
  void HideRvButton() override;
  void StartBgm();
  // The pause panel's switches follow the settings.
  void InitSettingUi();

  // --- the pause panel ---
  void OpenPausePanel();
  void ClosePausePanel();
  bool IsPausePanelShown() const;
  void OnclickQuit();
  void OnclickRestart();
  void OnBgmToggleChanged(bool on);
  void OnAudioEffectsToggleChanged(bool on);
  void OnVibrationToggleChanged(bool on);
  void RateUs();
  void ContactUs();

  // Counts `text` up from `from` to `to` over about `totalTime` seconds, one step every 0.05 s;
  // a target that is not above the start is shown at once.
  Routine TextIncrease(Text* text, int from, int to, float totalTime, std::string prefix);

  void SetFrame(FrameState state) override;
  void StartGameOverUi() override;
  // The end of a round: rule card, resurrection offers, score banner and results page.
  void ShowRulePopup();
  Routine ShowGameOverUi() override;
  void ShowGameOverScoreText();
  void ShowGameOverPopup();
  Routine ShowResurrectUsingRv() override;
  Routine ShowResurrectUsingDiamond(int price) override;
  void RewardResurrect(int amount);

  // Rewards: the video offer for diamonds, its payment, and the notices.
  void ShowRvPopup() override;
  void RewordDiamond(int amount);
  void ShowRvReward();
  void CollectDiamond();
  void ShowRvNotFinish() override;

  // Goes to the store page; `onClosed` runs once when the player closes it. Without a store in
  // the scene it runs at once, so whoever sent the player there is never left waiting.
  void OpenStore(std::function<void()> onClosed);
  // Flying diamonds still on their way.
  int diamondsInFlight() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowNotice(const std::string& popupName, const std::vector<std::string>& labels);
  Popup* FindScreenPopup(const std::string& name) const;
  void Queue(Popup& popup);
  void OfferDiamondResurrect(int price);
  // Leaving the screen (results, quit, restart) asks for an interstitial first and goes to the
  // node once it is dismissed, or after the advert component's longest wait.
  void LeaveAfterInterstitial(const char* node);
  void ReportTask(TaskType taskType, int value);
  void LogAnalytics(const char* event);

  // A resurrection video is playing: closing it early must still lead to the results.
  bool resurrectVideoPending_ = false;
  bool newRecordShown_ = false;
  int randomCounter_ = 0;
  void SetPropActive(Animator* look, const std::vector<GameObject*>& vfx, bool active);
};

// The count-up refreshes this often, whatever its length.
inline constexpr double kTextIncreasePeriod = 0.05;

}  // namespace qf
