#pragma once
// The three props of the game screen: their buttons, the armed state of each, the preparation
// page shown while one is armed, the buy pages, and the uses of a prop from a press on the
// board. A prop is spent only when it is used; arming changes no count.
//
// While a prop acts the board is busy, from the press that fires it until the settling after
// its effect: no drag, no gauge tap and no second prop overlaps it, and a prop button pressed
// while the board is busy does nothing.
#include <vector>

#include "core/ShapeColor.h"
#include "engine/Component.h"
#include "props/PropLevels.h"
#include "props/PropSprite.h"
#include "props/PropsScreen.h"

namespace qf {

class GameObject;
class HunTianLingHelper;
class NavigationGraph;
class Player;
class PropsAnim;
class Text;
class UiImage;

// The preparation page of each prop, and the index of its mask.
inline constexpr int kFengHuoLunIndex = 1;
inline constexpr int kHunTianLingIndex = 2;
inline constexpr int kHuoJianQiangIndex = 3;
// HunTianLing acts this long after it is fired, while its icon is still bouncing.
inline constexpr double kHunTianLingEffectSeconds = 3.0;

class PropsManager : public ComponentT<PropsManager> {
 public:
  // --- set in the scene ---
  HunTianLingHelper* hunTianLingHelper = nullptr;
  GameObject* top = nullptr;
  GameObject* topButton = nullptr;
  std::vector<GameObject*> masks;
  UiImage* icon = nullptr;
  std::vector<PropSprite> sprites;  // 0 FengHuoLun, 1 HunTianLing, 2 HuoJianQiang
  Text* title = nullptr;
  Text* desc = nullptr;
  // --- found when the scene starts (the screen is set with the scene: it lives above) ---
  Player* _player = nullptr;
  PropsScreen* _classicUiController = nullptr;
  NavigationGraph* _graphController = nullptr;
  ShapeColor _hunTianLingColor = ShapeColor::Blue;
  bool isFlashActivated = false;
  bool isHunTianLingActivated = false;
  bool isHammerActivated = false;
  // Some prop is armed and waits for its press.
  bool AnyArmed() const { return isFlashActivated || isHunTianLingActivated || isHammerActivated; }
  std::vector<ShapeColor> _colors{ShapeColor::Blue, ShapeColor::Green, ShapeColor::Pink, ShapeColor::Red,
                                  ShapeColor::Yellow};

  // The three prop buttons.
  void OnclickFlash();
  void OnclickSameColor();
  void OnclickHammer();
  void ActivateFlash();
  void ActivateHammer();
  void DeactivateFlash();
  void DeactivateHammer();
  void DeactivateHunTianLing();

  // The buy buttons of the three buy pages.
  void BuyFlash();
  void BuySameColor();
  void BuyHammer();

  // The uses, from a press on a block (or, for HunTianLing, on the board area) while armed.
  void FengHuoLunUse(GameObject* block);
  void HuoJianQiangUse(GameObject* block);
  void ActHunTianLing();
  void DestroyBlocks();

  ShapeColor GetRandomColor();
  void ShowPropPreparingPage(int index);
  void SetTip(int index);
  void HidePropPreparingPage();

  // The board can take a prop now: the round is on and nothing is being resolved.
  bool BoardTakesProps() const;

  // One prop across the inventory, the screen and this manager.
  struct PropLine;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Onclick(const PropLine& prop);
  void Buy(const PropLine& prop);
  bool Spend(int& count, const char* what);
  void GoTo(const char* node);
  PropsAnim* Anim();

  int randomintspeed_ = 0;
};

}  // namespace qf
