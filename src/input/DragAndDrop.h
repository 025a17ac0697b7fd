#pragma once
// The drag of one block: press on it, slide it within the free cells of its row, let go. The
// block snaps to the nearest column (halves to even); a drop on another column is a move, and
// 0.12 s later the turn starts.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class Player;
class MoveManager;
class PropsManager;
class GameObject;

class DragAndDrop : public ComponentT<DragAndDrop> {
 public:
  bool isHold = false;
  Vec2 positonDiff{};
  float originPosX = 0;
  std::vector<int> targetXs;
  Player* player = nullptr;
  PropsManager* _propsManager = nullptr;
  MoveManager* _moveManager = nullptr;
  GameObject* _blockshadows = nullptr;

  void SetTarget();
  std::vector<int> GetTargetXsExtend() const;
  Routine PlayGame();
  // This block's committed move is waiting out its hand-off to the board.
  bool HandOffPending() const { return handOffPending_; }

 protected:
  void Start() override;
  void Update() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnDestroy() override;

 private:
  // An armed prop takes the press; true when the press ends there.
  bool TakePropPress(GameObject& block);
  void EndHandOff();
  float PointerX() const;

  bool handOffPending_ = false;
};

}  // namespace qf
