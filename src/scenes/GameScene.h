#pragma once
// Builds the game scene: the board and its containers, the templates, the frame animator, the
// gauge, the mode managers, the tutorial layer and the game-screen controller.
#include "board/BoardConfig.h"
#include "core/Mode.h"

namespace qf {

class Engine;
class GameObject;
class Player;
class ClassicUiController;
class PowerPool;
class MoveManager;
class TimerManager;
class ResurrectController;
class ShapeHelper;

struct GameSceneRefs {
  GameObject* boardRoot = nullptr;  // parent of `map`; row effects are placed under it
  GameObject* boardObject = nullptr;  // carries Player; inactive until the round may start
  Player* player = nullptr;
  ClassicUiController* ui = nullptr;
  PowerPool* powerPool = nullptr;
  MoveManager* moveManager = nullptr;
  TimerManager* timerManager = nullptr;
  ResurrectController* resurrect = nullptr;
  ShapeHelper* shapeHelper = nullptr;
};

inline constexpr const char* kGameSceneName = "game";

// In Classic the board starts with the scene; in Rush and Move it waits for StartRound, which
// the rule popup's confirmation calls.
GameSceneRefs BuildGameScene(Engine& engine, Mode mode, const BoardConfig& config);
void StartRound(const GameSceneRefs& refs);

}  // namespace qf
