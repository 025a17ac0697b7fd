#pragma once
#include <vector>

#include "engine/Component.h"

namespace qf {

class Player;
class GameScreen;

// Chooses the resurrection offer by how often the stack has reached the top this round and
// whether a rewarded video is ready.
class ResurrectController : public ComponentT<ResurrectController> {
 public:
  std::vector<int> diamondThresholds;      // 1st ... 4th resurrection without a video
  std::vector<int> diamondThresholdForRv;  // entries 2 and 3: 3rd and 4th with a video ready
  Player* _player = nullptr;
  GameScreen* _classicUiController = nullptr;

  void Resurrect();
  // Whether the scene's advert component holds a rewarded video ready to play.
  bool HasRv() const;

 protected:
  void Start() override;
};

}  // namespace qf
