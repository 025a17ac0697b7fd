#pragma once
// What the prop manager tells the game screen: the buttons' active look, their counts, the
// diamond count and the notice that a prop is still locked. The screen's controller implements
// it; the props live below the screen, so they hold only this.
namespace qf {

class PropsScreen {
 public:
  virtual ~PropsScreen() = default;

  virtual void UpdatePropIndicators() = 0;
  virtual void UpdateDiamond() = 0;
  virtual void ActivateFengHuoLun() = 0;
  virtual void ActivateHunTianLing() = 0;
  virtual void ActivateHuoJianQiang() = 0;
  virtual void DeactivateFengHuoLun() = 0;
  virtual void DeactivateHunTianLing() = 0;
  virtual void DeactivateHuoJianQiang() = 0;
  // "Level n To Unlock!" for a prop the player's level has not opened yet.
  virtual void ShowUnlockNotice(int n) = 0;
};

}  // namespace qf
