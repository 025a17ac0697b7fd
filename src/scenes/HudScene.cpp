#include "scenes/HudScene.h"

#include "data/SceneContract.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InterfaceInput.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/PopupManager.h"
#include "scenes/HudParts.h"
#include "ui/ClassicUiController.h"
#include "ui/StorePage.h"

namespace qf {

void BuildHud(const GameSceneRefs& refs, Scene& scene, Mode mode) {
  ClassicUiController* ui = refs.ui;
  if (!ui) {
    scene.engine().log().Error("hud: the scene has no game-screen controller");
    return;
  }
  GameObject& canvas = ui->gameObject();
  canvas.AddComponent<CanvasScaler>();
  canvas.AddComponent<PopupManager>();
  ui->classicCanvas = &canvas;
  ui->_player = refs.player;

  // The screen's navigation; its nodes (pause, results, store) come with those screens. The
  // screen opens on its own page, the board with the HUD, which the other pages return to; as
  // long as no other page exists going there has nothing to put away.
  auto& graph = canvas.CreateChild(node::kGameGraph)->AddComponent<NavigationGraph>();
  graph.graphName = node::kGameGraph;
  graph.AddNode(node::kClassicUi, [] {});
  graph.SetCurrentNode(node::kClassicUi);

  // The animators whose integer parameters the controller sets: the mascot's "MouseState" and
  // the board background's "level", for the board's pictures to read.
  if (GameObject* frame = canvas.FindChild("mapFrame"))
    ui->mouse = &frame->CreateChild("mouse")->AddComponent<Animator>();
  if (refs.boardRoot) ui->mapBg = &refs.boardRoot->CreateChild("mapBg")->AddComponent<Animator>();

  const HudPalette pal = HudPaletteOf(mode);
  const int topBandFirst = canvas.childCount();
  BuildHudTopBand(*ui, canvas, refs, pal);
  const int topBandEnd = canvas.childCount();
  BuildHudPropButtons(*ui, canvas, scene, pal);
  // The store is built last, so that it draws over every page that sends the player to it, but
  // its node comes first: the prop pages then go to it instead of making a page of their own.
  Scene* where = &scene;
  graph.AddNode(node::kStore, [where] {
    if (StorePage* store = where->FindObjectOfType<StorePage>(true)) store->Open();
  });
  BuildHudPropPages(*ui, canvas, scene, refs, pal, topBandFirst, topBandEnd);
  BuildHudNotices(canvas);
  BuildHudRoundEnd(canvas, pal);
  BuildHudRewards(canvas, pal);
  BuildHudStore(*ui, canvas, scene, pal);

  InstallInterfaceInput(scene.engine());
}

}  // namespace qf
