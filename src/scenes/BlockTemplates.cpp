/*
 * Creates the block, shadow, preview and effect templates and sorts them into lists by length and
 * colour. Blocks and shadows are made anew for each theme, while the previews and the two star
 * effects are made once and shared. List positions carry meaning: a length sits at index length -
 * 1.
 */
#include "scenes/BlockTemplates.h"

#include <string>

#include "engine/Collider.h"
#include "engine/Scene.h"
#include "input/DragAndDrop.h"
#include "engine/SkeletonAnimation.h"
#include "board/Shape.h"
#include "data/SceneContract.h"

namespace qf {

namespace {

// Each name is both the prefix of the template names and the BlockTheme name, by which the look is
// chosen later.
constexpr const char* kThemeNames[] = {"Classic", "Move", "Rush"};

void AddSkeleton(GameObject& block) {
  // The skeleton must be the block's first child: the board finds it there.
  GameObject* skeleton = block.CreateChild("skeleton");
  auto& anim = skeleton->AddComponent<SkeletonAnimation>();
  anim.AddClip({clip::kShake, kShakeSeconds, 1});
  anim.AddClip({clip::kDrop, kDropSeconds, 1});
  anim.AddClip({clip::kStill, kIdleSeconds, 0});
  anim.AddClip({clip::kLight, kLightSeconds, 0});
}

GameObject* MakeBlock(Scene& scene, const std::string& theme, ShapeColor color, int len) {
  GameObject* t = scene.CreateTemplate(theme + "_" + ShapeColorName(color) + "_" + std::to_string(len));
  auto& shape = t->AddComponent<Shape>();
  shape.color = color;
  shape.len = len;
  // Must come before the gift child below, or the skeleton would no longer be the first child.
  AddSkeleton(*t);
  t->AddComponent<DragAndDrop>();
  auto& hit = t->AddComponent<BoxCollider2D>();
  // The origin is the block's lower left corner, so the box is centred at half its size: length 3
  // gives centre (1.5, 0.5) and spans x 0 to 3, y 0 to 1.
  hit.offset = {static_cast<float>(len) / 2.f, 0.5f};
  hit.size = {static_cast<float>(len), 1.f};
  hit.order = 1;  // above the board area behind it
  if (color != ShapeColor::Flash) t->CreateChild("gift")->SetActive(false);
  return t;
}

GameObject* MakeShadow(Scene& scene, const std::string& theme, ShapeColor color, int len) {
  GameObject* t = scene.CreateTemplate(theme + "_shadow_" + ShapeColorName(color) + "_" + std::to_string(len));
  t->SetLocalScale({static_cast<float>(len), 1, 1});
  return t;
}

}  // namespace

BoardTemplates BuildBoardTemplates(Scene& scene) {
  BoardTemplates out;
  for (const char* name : kThemeNames) {
    BlockTheme theme;
    theme.name = name;
    std::vector<GameObject*>* lists[] = {&theme.block1, &theme.block2, &theme.block3, &theme.block4};
    for (int len = 1; len <= 4; ++len) {
      for (ShapeColor c : kNormalColors) lists[len - 1]->push_back(MakeBlock(scene, name, c, len));
      theme.flashBlock.push_back(MakeBlock(scene, name, ShapeColor::Flash, len));
    }
    std::vector<GameObject*>* shadows[] = {&theme.greenShadows, &theme.yellowShadows, &theme.blueShadows,
                                           &theme.pinkShadows,  &theme.redShadows,    &theme.flashShadows};
    // c is cast to ShapeColor, so the table above must keep the enum's order; a swapped entry
    // would file shadows under the wrong colour.
    for (int c = 0; c < 6; ++c)
      for (int len = 1; len <= 4; ++len)
        shadows[c]->push_back(MakeShadow(scene, name, static_cast<ShapeColor>(c), len));
    // Both pointer tables point into theme, so it may be moved only after the loops have filled
    // it.
    out.themes.push_back(std::move(theme));
  }
  for (int len = 1; len <= 4; ++len) {
    GameObject* tip = scene.CreateTemplate("tip_" + std::to_string(len));
    tip->SetLocalScale({static_cast<float>(len), 1, 1});
    out.blocktips.push_back(tip);
  }
  out.blockRowStar = scene.CreateTemplate("blockRowStar");
  out.boomStar = scene.CreateTemplate("boomStar");
  return out;
}

}  // namespace qf
