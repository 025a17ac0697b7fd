#pragma once
// The staging of every prop use: the prop's icon appears on the interface layer, flies to its
// target and bounces, and only when it is done does the effect happen, so these timelines are
// part of the game's timing (FengHuoLun 3.2 s, HuoJianQiang 3.4 s, HunTianLing 3.7 s with its
// effect at 3 s). Also the fire on blocks FengHuoLun takes and the bolts of a Flash block.
#include <functional>
#include <vector>

#include "board/PropVisuals.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "props/PropSprite.h"

namespace qf {

class GameObject;
class RectTransform;

class PropsAnim : public ComponentT<PropsAnim>, public PropVisuals {
 public:
  GameObject* fengHuoLun = nullptr;  // icon templates (interface elements)
  GameObject* huoJianQiang = nullptr;
  GameObject* hunTianLing = nullptr;
  GameObject* fire = nullptr;  // put on each block FengHuoLun takes
  RectTransform* fengHuoLunStartPosi = nullptr;
  RectTransform* huoJianQiangStartPosi = nullptr;
  RectTransform* hunTianLingStartPosi = nullptr;
  RectTransform* parent = nullptr;  // the icons are made in here
  GameObject* huoJianQiangVFX = nullptr;
  Vec3 hunTianLingPos{};

  // endPosi is a screen point; `callbacks` gets the blocks still on the board at the end.
  void FengHuoLunAnim(Vec2 endPosi, std::function<void(const std::vector<GameObject*>&)> callbacks,
                      const std::vector<GameObject*>& targetBlock);
  // `callbacks` gets the block, or nullptr when it is gone by the end.
  void HuoJianQiangAnim(Vec2 endPosi, std::function<void(GameObject*)> callbacks, GameObject* targetBlock);
  void HunTianLingAnim(const PropSprite& targetSprite);
  Routine Flash();

  void AddFire(GameObject* parentBlock, int shapeLen) override;
  void FlashToDirection(GameObject* flashBlock, GameObject* target) override;
  Vec3 HunTianLingPos() const override { return hunTianLingPos; }

  // An icon's anchored position in `parent` for a screen point.
  Vec2 AnchoredFromScreen(Vec2 screen) const;

 private:
  // The end of an icon's flight puts the preparation page away, unless a prop is armed again.
  void HidePageUnlessArmed();
  GameObject* MakeIcon(const GameObject& tmpl, const RectTransform* start);
};

}  // namespace qf
