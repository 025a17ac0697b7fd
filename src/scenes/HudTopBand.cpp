// The top band: pause at the left, the score in the middle with its multiplier badge, the best
// score under it, the level with its progress at the left, the diamonds at the right, and the
// Rush timer or the Move counter under the best score. The mascot sits on the board's frame
// just below the band, so the band's middle column stops short of it.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "board/MoveManager.h"
#include "board/TimerManager.h"
#include "scenes/GameScene.h"
#include "scenes/HudParts.h"
#include "scenes/look/HudWidgets.h"
#include "ui/ClassicUiController.h"

namespace qf {

namespace {

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kCentre{0.5f, 0.5f}, kLeftMiddle{0, 0.5f}, kRightMiddle{1, 0.5f};

UiImage& Pill(GameObject& o, Color fill, Color edge, float radius) {
  auto& img = o.AddComponent<UiImage>();
  img.color = fill;
  img.radius = radius;
  img.outlineColor = edge;
  img.outlineWidth = 3;
  return img;
}

void BuildScore(ClassicUiController& ui, GameObject& canvas) {
  GameObject* score = HudRect(canvas, "Score", kTop, kCentre, {0, -88}, {560, 112});
  Text& t = HudText(*score, 96, kHudWhite, TextAlign::Center, true);
  t.text = "0";
  t.shadowColor = kHudShadow;
  ui.scoreText = &t;

  GameObject* badge = HudRect(canvas, "weight", kTop, kCentre, {240, -92}, {100, 60});
  Pill(*badge, kHudAccent, Color{1, 1, 1, 0.35f}, 30);
  HudText(*HudFill(*badge, "Text"), 40, kHudWhite, TextAlign::Center, true).text = "x1";
  ui.weight = badge;
}

void BuildBest(ClassicUiController& ui, GameObject& canvas, const HudPalette& pal) {
  // Clear of the score's glyphs even at its largest.
  GameObject* best = HudRect(canvas, "Best", kTop, kCentre, {0, -153}, {520, 38});
  GameObject* caption = HudSpan(*best, "Caption", {0, 0}, {0.5f, 1});
  HudText(*caption, 32, pal.soft, TextAlign::Right, false);
  caption->AddComponent<HudCaption>().label = "Best";
  GameObject* value = HudSpan(*best, "Value", {0.5f, 0}, {1, 1});
  value->GetComponent<RectTransform>()->SetOffsetMin({14, 0});
  Text& v = HudText(*value, 32, kHudWhite, TextAlign::Left, true);
  v.text = "0";
  ui.bestScoreText = &v;
}

// The Rush timer and the Move counter share one spot; the controller shows the mode's own.
GameObject* BuildModeWidget(GameObject& canvas, const HudPalette& pal, const char* name, const char* label,
                            std::function<std::string()> value) {
  GameObject* w = HudRect(canvas, name, kTop, kCentre, {0, -198}, {300, 50});
  Pill(*w, pal.panel, pal.panelEdge, 25);
  GameObject* caption = HudSpan(*w, "Caption", {0, 0}, {0.48f, 1});
  HudText(*caption, 28, pal.soft, TextAlign::Right, false);
  caption->AddComponent<HudCaption>().label = label;
  GameObject* shown = HudSpan(*w, "Value", {0.48f, 0}, {1, 1});
  shown->GetComponent<RectTransform>()->SetOffsetMin({14, 0});
  HudText(*shown, 40, kHudWhite, TextAlign::Left, true);
  shown->AddComponent<HudTextBinding>().source = std::move(value);
  return w;
}

void BuildLevel(ClassicUiController& ui, GameObject& canvas, const HudPalette& pal) {
  GameObject* level = HudRect(canvas, "levelText", kTopLeft, kLeftMiddle, {40, -205}, {300, 44});
  ui.levelText = &HudText(*level, 36, kHudWhite, TextAlign::Left, true);

  GameObject* bar = HudRect(canvas, "LevelProgress", kTopLeft, kLeftMiddle, {40, -248}, {300, 22});
  auto& s = bar->AddComponent<Slider>();
  s.interactable = false;  // progress to show, not a control
  s.trackColor = pal.deep;
  s.fillColor = kHudGold;
  ui.slider = &s;
}

void BuildDiamonds(ClassicUiController& ui, GameObject& canvas, const HudPalette& pal) {
  GameObject* pill = HudRect(canvas, "Diamonds", kTopRight, kRightMiddle, {-24, -95}, {200, 84});
  Pill(*pill, pal.panel, pal.panelEdge, 42);
  GameObject* icon = HudRect(*pill, "Icon", kLeftMiddle, kLeftMiddle, {10, 0}, {56, 56});
  auto& gem = icon->AddComponent<UiImage>();
  gem.color = {0, 0, 0, 0};
  gem.symbol = Symbol::Diamond;
  gem.symbolColor = Color{0.37f, 0.84f, 1.f, 1};
  gem.symbolInset = 0.08f;
  ui.targetDiamond = icon;

  GameObject* count = HudFill(*pill, "diamondText");
  auto* rt = count->GetComponent<RectTransform>();
  rt->SetOffsetMin({68, 0});
  rt->SetOffsetMax({-22, 0});
  Text& t = HudText(*count, 40, kHudWhite, TextAlign::Right, true);
  t.text = "0";  // where the first count-up starts from
  ui.diamondText = &t;

  // A small camera under the counter: videos earn diamonds.
  GameObject* rv = HudRect(canvas, "rvIcon", kTopRight, kRightMiddle, {-40, -172}, {80, 48});
  GameObject* body = HudRect(*rv, "Body", kLeftMiddle, kLeftMiddle, {0, 0}, {54, 44});
  auto& b = body->AddComponent<UiImage>();
  b.color = kHudAccent;
  b.radius = 10;
  GameObject* lens = HudRect(*rv, "Lens", kRightMiddle, kRightMiddle, {0, 0}, {24, 30});
  auto& l = lens->AddComponent<UiImage>();
  l.color = kHudAccent;
  l.radius = 6;
  GameObject* dot = HudRect(*body, "Dot", kCentre, kCentre, {0, 0}, {18, 18});
  auto& d = dot->AddComponent<UiImage>();
  d.color = kHudWhite;
  d.ellipse = true;
  ui.rvIcon = rv;
}

void BuildPause(GameObject& canvas, const HudPalette& pal) {
  // The pause panel is not built yet, so the button shows where it will be but takes no press.
  GameObject* pause = HudRect(canvas, "Pause", kTopLeft, kCentre, {95, -95}, {120, 120});
  auto& b = pause->AddComponent<Button>();
  b.ellipse = true;
  b.color = pal.panel;
  b.outlineColor = pal.panelEdge;
  b.outlineWidth = 4;
  b.interactable = false;
  auto& icon = HudFill(*pause, "Icon")->AddComponent<UiImage>();
  icon.color = {0, 0, 0, 0};
  icon.symbol = Symbol::Pause;
  icon.symbolInset = 0.3f;
}

}  // namespace

void BuildHudTopBand(ClassicUiController& ui, GameObject& canvas, const GameSceneRefs& refs, const HudPalette& pal) {
  // A soft shade behind the band keeps the white texts readable over any background.
  GameObject* shade = HudSpan(canvas, "TopShade", {0, 1}, {1, 1});
  auto* rt = shade->GetComponent<RectTransform>();
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 300};
  auto& g = shade->AddComponent<UiImage>();
  g.gradient = true;
  g.color = pal.deep;
  g.color2 = Color{pal.deep.r, pal.deep.g, pal.deep.b, 0};

  BuildPause(canvas, pal);
  BuildScore(ui, canvas);
  BuildBest(ui, canvas, pal);
  BuildLevel(ui, canvas, pal);
  BuildDiamonds(ui, canvas, pal);
  const TimerManager* timer = refs.timerManager;
  ui.timmer =
      BuildModeWidget(canvas, pal, "Timer", "TimeLeft", [timer] { return timer ? timer->displayText : std::string(); });
  const MoveManager* moves = refs.moveManager;
  ui.moveWidget = BuildModeWidget(canvas, pal, "MoveCounter", "MovesLeft",
                                  [moves] { return moves ? moves->moveText : std::string(); });
}

}  // namespace qf
