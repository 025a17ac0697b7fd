// What the props do to the board: the blast of FengHuoLun, the colour sweep of HunTianLing and
// the split of HuoJianQiang, and the unlock effect when a prop's level is first reached. Each
// effect ends in updategameafterdj(): the board settles like a turn that owes no row.
#include "board/Player.h"
#include "board/PropVisuals.h"
#include "board/Shape.h"
#include "core/Scoring.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tween.h"

namespace qf {

namespace {

constexpr double kRemoveSeconds = 0.3;
constexpr double kFlyToIconSeconds = 0.3;

void Light(GameObject* block) {
  if (const Shape* s = block->GetComponent<Shape>())
    if (SkeletonAnimation* a = s->Animation()) a->Play(clip::kLight);
}

void ShakeThenStill(GameObject* block) {
  if (const Shape* s = block->GetComponent<Shape>())
    if (SkeletonAnimation* a = s->Animation()) {
      a->PlayOnce(clip::kShake);
      a->Queue(clip::kStill);
    }
}

}  // namespace

std::vector<GameObject*> Player::GetFengHuoLunEffectBlock(GameObject* block) {
  gameisPlaying = true;
  std::vector<GameObject*> taken = BlastPattern(block);
  for (GameObject* b : taken) Light(b);
  return taken;
}

void Player::FengHuoLunDestroyBlock(const std::vector<GameObject*>& flashEffBlocks) {
  int s = 0;
  for (GameObject* b : flashEffBlocks) {
    // Only blocks still standing in a row of the board: the list was made 3.2 s ago.
    if (!b || b->destroyRequested() || !b->parent() || b->parent()->parent() != map) continue;
    if (propVisuals) propVisuals->AddFire(b, LenOf(b));
    ShakeThenStill(b);
    b->SetParent(needDescblock, true);
    engine().Destroy(b, kRemoveSeconds);
    s += LenOf(b);
  }
  totalscore = core::AddPoints(totalscore, core::BlastPoints(s, level));
  UpdateScoreAndLevel();
  if (uiControlloer) uiControlloer->UpdateWeight(level);
  updategameafterdj();
}

std::vector<GameObject*> Player::GetSameColorObjects(ShapeColor shapeColor) {
  std::vector<GameObject*> found;
  for (GameObject* row : Rows())
    for (GameObject* b : BlocksOf(row))
      if (b->GetComponent<Shape>()->color == shapeColor && !b->destroyRequested()) {
        Light(b);
        found.push_back(b);
      }
  return found;
}

bool Player::Destroysamecolorblock(ShapeColor shapeColor) {
  gameisPlaying = true;
  const Vec3 icon = propVisuals ? propVisuals->HunTianLingPos() : Vec3{4, 12, 0};
  for (GameObject* b : GetSameColorObjects(shapeColor)) {
    const float x = icon.x - static_cast<float>((LenOf(b) - 1) / 2);
    ShakeThenStill(b);
    b->SetParent(needDescblock, true);
    engine().tweens().Play(tween::Move(*b, {x, icon.y}, kFlyToIconSeconds));
    engine().Destroy(b, kRemoveSeconds);
  }
  updategameafterdj();
  return true;
}

GameObject* Player::GetHUojianqiangEffectBlocks(GameObject* block) {
  Light(block);
  return block;
}

void Player::BigBlocktosmallblocks(GameObject* block) {
  gameisPlaying = true;
  if (!block || block->destroyRequested() || !block->parent() || block->parent()->parent() != map) {
    updategameafterdj();  // the board still has to give the input back
    return;
  }
  const Shape* shape = block->GetComponent<Shape>();
  const int x = BlockX(block);
  const int y = RoundHalfEven(block->position().y);
  const float z = block->position().z;
  const GameObject* tmpl = nullptr;
  if (shape->color == ShapeColor::Flash) {
    if (!blockTheme.flashBlock.empty()) tmpl = blockTheme.flashBlock[0];
  } else {
    for (const GameObject* t : blockTheme.block1) {
      const Shape* ts = t->GetComponent<Shape>();
      if (ts && ts->color == shape->color) tmpl = t;
    }
  }
  if (!tmpl) {
    // A theme without that template would lose cells; the block stays whole instead.
    engine().log().Error(std::string("split: the block theme has no 1-block of colour ") +
                         ShapeColorName(shape->color));
    updategameafterdj();
    return;
  }
  GameObject* row = block->parent();
  for (int i = 0; i < shape->len; ++i) {
    GameObject* piece = engine().Instantiate(*tmpl, row);
    piece->SetPosition({static_cast<float>(x + i), static_cast<float>(y), z});
    piece->SetActive(true);
  }
  block->SetParent(needDescblock, true);
  engine().Destroy(block);
  updategameafterdj();
}

void Player::UnlockProps() {
  const Inventory* inv = MasterManager::Inventory();
  // The tutorial's round keeps its buttons locked; the next round shows them open.
  if (!inv || !uiControlloer || tutorialRound) return;
  struct Opening {
    int before;  // the level left behind, which is also the highest reached so far
    int prop;
  };
  for (const Opening o : {Opening{2, 1}, Opening{9, 2}, Opening{19, 3}})
    if (inv->highestLevel == o.before && level == o.before) uiControlloer->UnlockPropButton(o.prop);
}

}  // namespace qf
