/*
 * Assembles the game scene's object tree and links its components with plain pointers.
 * BuildGameScene works in dependency order: templates, camera and canvas, then the board's
 * containers, the gauge and the managers, then the Player that uses them. Components that point
 * back to the Player get it afterwards. The look and the HUD come last and work from the filled
 * GameSceneRefs, whose pointers own nothing. StartRound later activates the board object in the
 * modes that hold it back.
 */
#include "scenes/GameScene.h"

#include "board/Player.h"
#include "data/SceneContract.h"
#include "board/PowerPool.h"
#include "board/ResurrectController.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "props/ClickDetector.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "board/MoveManager.h"
#include "board/ShapeHelper.h"
#include "board/TimerManager.h"
#include "board/TutorialClick.h"
#include "ui/TutorialLayerFit.h"
#include "scenes/BlockTemplates.h"
#include "scenes/BoardLook.h"
#include "scenes/HudScene.h"
#include "ui/ClassicUiController.h"

namespace qf {

namespace {

// The preview row sits just under the board.
constexpr float kPreviewY = -0.85f;
// The camera shows the board centred, its bottom edge about 460 px above the screen's bottom at
// the reference 1080 x 1920.
constexpr float kCameraSize = 8.54f;
// The view is 2 x 8.54 = 17.08 units high, so 1920 px give about 112.4 px per unit. Its bottom
// lies at 4.45 - 8.54 = -4.09, which puts the board's edge at y = 0 about 460 px up. x = 4 is the
// middle of the board's 8-unit width.
constexpr Vec3 kCameraPosition{4.f, 4.45f, -10.f};
// The power gauge is a bar under the preview row; tapping it when full clears the board.
constexpr Vec3 kGaugePosition{0.5f, -2.2f, 0.f};
constexpr Vec2 kGaugeSize{7.f, 0.6f};
// How long the frame's blue combo flash lasts before it settles back.
constexpr double kBlueFlashSeconds = 0.6;

// The animator belongs to `frame`; the caller keeps just its address. Red has no time limit and
// holds until another transition is taken, while Blue ends by itself and goes on to Normal, even
// if it interrupted Red.
Animator& BuildFrameAnimator(GameObject& frame) {
  auto& a = frame.AddComponent<Animator>();
  a.AddState("Normal", "Normal");
  a.AddState("Red", "Redlight");
  a.AddTimedState("Blue", "Bluelight", kBlueFlashSeconds, "Normal");
  a.SetDefaultState("Normal");
  a.AddTransition({"", "Red", "turn red", "", true});
  a.AddTransition({"", "Normal", "turn normal", "", true});
  a.AddTransition({"", "Blue", "turn blue", "", true});
  return a;
}

// Lays out bare rectangles. DecorateTutorial finds them later by the names TutorialLayer,
// TutorialShade, Click and text and gives them their graphics, so a rename has to be made in both
// places. The Player must already exist, as it receives the shade.
void BuildTutorialLayer(GameObject& canvas, Player& player) {
  GameObject* layer = canvas.CreateChild("TutorialLayer");
  layer->SetActive(false);
  // The layer spans the reference screen and is kept over the board, so the hints' positions
  // fall on the rows they mean.
  layer->AddComponent<RectTransform>().sizeDelta = kReferenceResolution;
  layer->AddComponent<TutorialLayerFit>();
  GameObject* shade = layer->CreateChild("TutorialShade");
  shade->AddComponent<RectTransform>();
  GameObject* hand = layer->CreateChild("Click");
  hand->AddComponent<RectTransform>();
  hand->AddComponent<TutorialClick>();
  hand->SetActive(false);
  layer->CreateChild("text")->AddComponent<RectTransform>();
  player.TutorialShade = shade;
}

}  // namespace

GameSceneRefs BuildGameScene(Engine& engine, Mode mode, const BoardConfig& config) {
  Scene& scene = engine.LoadScene(kGameSceneName);
  GameSceneRefs refs;
  const BoardTemplates templates = BuildBoardTemplates(scene);

  GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetLocalPosition(kCameraPosition);
  camera->AddComponent<Camera>().orthographicSize = kCameraSize;

  GameObject* canvas = scene.CreateObject(canvas::kClassic);
  auto& ui = canvas->AddComponent<ClassicUiController>();
  GameObject* frame = canvas->CreateChild("mapFrame");
  ui.mapFrame = &BuildFrameAnimator(*frame);
  refs.ui = &ui;

  GameObject* board = scene.CreateObject("Board");
  refs.boardRoot = board;
  GameObject* map = board->CreateChild("map");
  GameObject* destroying = board->CreateChild("needDestoryline");
  GameObject* removing = board->CreateChild("needDescblock");
  GameObject* tips = board->CreateChild("TipsRow");
  tips->SetLocalPosition({0, kPreviewY, 0});
  GameObject* guide = board->CreateChild("baitiao");
  guide->SetActive(false);

  auto& shapeHelper = scene.CreateObject("ShapeHelper")->AddComponent<ShapeHelper>();
  refs.shapeHelper = &shapeHelper;

  GameObject* gauge = board->CreateChild("PowerPool");
  gauge->SetLocalPosition(kGaugePosition);
  auto& power = gauge->AddComponent<PowerPool>();
  power.totalPower = config.totalPower;
  power.addPower = config.addPower;
  power.subtractPower = config.subtractPower;
  power.vfx = gauge->CreateChild("vfx");
  power.vfx->SetActive(false);
  power.clickTurial = gauge->CreateChild("clickTurial");
  power.clickTurial->SetActive(false);
  refs.powerPool = &power;
  auto& gaugeHit = gauge->AddComponent<BoxCollider2D>();
  // The offset is the box's centre, so half the size puts its lower left corner on the gauge's
  // origin. For 7 x 0.6 that is {3.5, 0.3}, and the touch area covers x 0.5 to 7.5 and y -2.2 to
  // -1.6 on the board.
  gaugeHit.offset = {kGaugeSize.x / 2.f, kGaugeSize.y / 2.f};
  gaugeHit.size = kGaugeSize;
  auto& tap = gauge->AddComponent<ClickDetector>();
  tap.powerPool = &power;
  tap.clickTurial = power.clickTurial;
  tap.effect = gauge->CreateChild("thunder");
  tap.effect->SetActive(false);

  auto& move = scene.CreateObject("MoveManager")->AddComponent<MoveManager>();
  move.classicUiController = &ui;
  move.moveLimit = config.moveLimit;
  refs.moveManager = &move;

  auto& timer = scene.CreateObject("TimerManager")->AddComponent<TimerManager>();
  timer.classicUiController = &ui;
  timer.durationMin = config.durationMin;
  timer.durationSec = config.durationSec;
  refs.timerManager = &timer;

  auto& resurrect = scene.CreateObject("ResurrectController")->AddComponent<ResurrectController>();
  resurrect.diamondThresholds = config.diamondThresholds;
  resurrect.diamondThresholdForRv = config.diamondThresholdForRv;
  refs.resurrect = &resurrect;

  // The board component starts its round when its object first becomes active.
  GameObject* boardObject = board->CreateChild("Player");
  // The object has to be inactive before Player is added, or a Rush or Move round could begin
  // before the rule popup is confirmed. In Classic it stays active.
  if (mode != Mode::Classic) boardObject->SetActive(false);
  auto& player = boardObject->AddComponent<Player>();
  player.uiControlloer = &ui;
  player.resurrectController = &resurrect;
  player.shapeHelper = &shapeHelper;
  player._timerManager = &timer;
  player.moveManager = &move;
  player.baitiao = guide;
  player.powerPool = &power;
  player.boomStar = templates.boomStar;
  player.blockRowStar = templates.blockRowStar;
  // BuildHudPropPages walks this list to fit the flash blocks with their lightning, so it has to
  // be filled before that runs.
  player.blockThemeRepo = templates.themes;
  player.blocktips = templates.blocktips;
  player.needDescblock = removing;
  player.needDestoryline = destroying;
  player.map = map;
  player.TipsRow = tips;
  BuildTutorialLayer(*canvas, player);
  refs.boardObject = boardObject;
  refs.player = &player;

  // These components were created first because the Player or the gauge's tap needs them, so their
  // links back to the Player can be set only now that it exists.
  resurrect._player = &player;
  power.player = &player;
  timer.player = &player;
  tap.player = &player;
  DecorateBoardLook(refs, scene, mode);
  BuildHud(refs, scene, mode);
  return refs;
}

// A null boardObject is ignored. In Classic the object is active from the start, so the call is
// not needed there.
void StartRound(const GameSceneRefs& refs) {
  if (refs.boardObject) refs.boardObject->SetActive(true);
}

}  // namespace qf
