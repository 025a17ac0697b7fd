/*
 * Adds the drawing components to a game scene that is already built. DecorateBoardLook works
 * through four independent parts, the camera, the board frame, the player's templates and the
 * power gauge, and a part that is absent is logged while the rest go on. Scene-wide looks take
 * their theme from the mode, while block and shadow templates take theirs from their own
 * BlockTheme. Draw order within the world layer comes from the constants below, set through
 * Attach.
 */
#include "scenes/BoardLook.h"

#include "board/Player.h"
#include "board/PowerPool.h"
#include "engine/Engine.h"
#include "scenes/look/BackgroundLook.h"
#include "scenes/look/BlockLook.h"
#include "scenes/look/BoardFrameLook.h"
#include "scenes/look/DragLook.h"
#include "scenes/look/EffectLook.h"
#include "scenes/look/MouthLook.h"
#include "scenes/look/PowerGaugeLook.h"
#include "scenes/look/PreviewLook.h"

namespace qf {

namespace {

// Back to front within the world layer.
constexpr int kWellOrder = -100;
constexpr int kGuideOrder = -50;
// At -20 a drag shadow covers the guide bar at -50 and still lies under the frame at 100.
constexpr int kShadowOrder = -20;
constexpr int kFrameOrder = 100;
constexpr int kMouthOrder = 110;

template <class T>
T& Attach(GameObject& obj, int order) {
  T& r = obj.AddComponent<T>();
  r.order = order;
  return r;
}

void Missing(Scene& scene, const char* what) { scene.engine().log().Error(std::string("board look: no ") + what); }

void DecorateTheme(const BlockTheme& t, const GameSceneRefs& refs) {
  const LookTheme theme = LookThemeNamed(t.name);
  for (int len = 1; len <= 4; ++len)
    for (GameObject* tmpl : t.BlocksOfLength(len)) {
      auto& look = tmpl->AddComponent<BlockLook>();
      look.theme = theme;
      look.materials = refs.shapeHelper;
      // Not null here, since the only caller runs this inside its check of refs.player.
      look.board = refs.player;
    }
  for (GameObject* tmpl : t.flashBlock) {
    auto& look = tmpl->AddComponent<BlockLook>();
    look.theme = theme;
    look.materials = refs.shapeHelper;
    look.board = refs.player;
  }
  // The position here is cast to ShapeColor in the loop below, so greenShadows stands for value 0
  // and flashShadows for value 5; this order and the enum must change together.
  const std::vector<GameObject*>* shadows[] = {&t.greenShadows, &t.yellowShadows, &t.blueShadows,
                                               &t.pinkShadows,  &t.redShadows,    &t.flashShadows};
  for (int c = 0; c < 6; ++c)
    for (GameObject* tmpl : *shadows[c]) {
      auto& look = Attach<ShadowLook>(*tmpl, kShadowOrder);
      look.theme = theme;
      look.color = static_cast<ShapeColor>(c);
    }
}

}  // namespace

void DecorateBoardLook(GameSceneRefs& refs, Scene& scene, Mode mode) {
  const LookTheme theme = LookThemeOf(mode);

  if (GameObject* camera = scene.Find("Main Camera")) {
    auto& bg = camera->AddComponent<BackgroundLook>();
    bg.theme = theme;
    bg.player = refs.player;
  } else {
    Missing(scene, "Main Camera");
  }

  // One object carries three renderers, and their orders -100, 100 and 110 leave room for the
  // guide bar and shadows between the well and the frame.
  if (GameObject* frame = scene.Find("mapFrame")) {
    Attach<BoardWellLook>(*frame, kWellOrder).theme = theme;
    Attach<BoardFrameLook>(*frame, kFrameOrder).theme = theme;
    Attach<MouthLook>(*frame, kMouthOrder).ui = refs.ui;
  } else {
    Missing(scene, "mapFrame");
  }

  if (Player* player = refs.player) {
    // Dresses the templates of each theme in the list, whichever mode is being played.
    for (const BlockTheme& t : player->blockThemeRepo) DecorateTheme(t, refs);
    for (GameObject* tip : player->blocktips) tip->AddComponent<PreviewLook>().theme = theme;
    if (player->blockRowStar)
      player->blockRowStar->AddComponent<RowClearLook>();
    else
      Missing(scene, "blockRowStar");
    if (player->boomStar)
      player->boomStar->AddComponent<ComboBurstLook>();
    else
      Missing(scene, "boomStar");
    if (player->baitiao)
      Attach<GuideBarLook>(*player->baitiao, kGuideOrder);
    else
      Missing(scene, "baitiao");
  } else {
    Missing(scene, "Player");
  }

  if (PowerPool* pool = refs.powerPool) {
    GameObject& gauge = pool->gameObject();
    gauge.AddComponent<PowerGaugeLook>().theme = theme;
    if (pool->vfx)
      pool->vfx->AddComponent<GaugeGlowLook>();
    else
      Missing(scene, "PowerPool vfx");
    if (GameObject* thunder = gauge.FindChild("thunder"))
      thunder->AddComponent<ThunderLook>();
    else
      Missing(scene, "PowerPool thunder");
  } else {
    Missing(scene, "PowerPool");
  }
}

}  // namespace qf
