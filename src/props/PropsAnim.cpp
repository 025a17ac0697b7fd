/*
 * Stages each prop use with an animated icon. The two aimed props follow one path: an icon is made
 * at scale 0, a tween sequence grows it, flies it to the target, punches and shrinks it, and the
 * sequence's completion passes the blocks still alive to the caller's callback. HunTianLing's icon
 * is not flown anywhere and carries no effect; its use only records the world point that
 * HunTianLingPos hands out. Blocks are held by id during a flight, since the board may lose them
 * meanwhile.
 */
#include "props/PropsAnim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/MasterManager.h"
#include "data/RegistryCalls.h"
#include "data/SceneContract.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "props/FlashEffectCtrl.h"
#include "props/PropsManager.h"

namespace qf {

namespace {

constexpr Vec2 kPunch{1.6f, 1.6f};
// A step of all three timelines, so a change here also moves the moment an aimed prop takes
// effect: FengHuoLun runs 0.7 + 0.2 + 0.3 + 0.3 + 1.2 + 0.5 = 3.2 s.
constexpr double kPunchSeconds = 1.2;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.f;
constexpr double kIconLingerSeconds = 1.0;
// Counted from the start of HuoJianQiangAnim: the flash comes on while the icon shrinks (2.9 to
// 3.4 s) and goes off at 4.2 s.
constexpr double kSpearFlashAt = 3.0;
constexpr double kSpearFlashSeconds = 1.2;


// Interface elements stand where their anchored position says, so their moves and punches
// work on that, not on the object's position.
TweenSpec AnchoredTo(RectTransform& rt, Vec2 to, double duration) {
  RectTransform* r = &rt;
  return tween::Vec2To(rt.gameObject(), [r] { return r->anchoredPosition; }, [r](Vec2 v) { r->anchoredPosition = v; },
                       to, duration);
}

// The same decaying swing as a position punch, on the anchored position.
TweenSpec PunchAnchored(RectTransform& rt, Vec2 offset, double duration, int vibrato, float elasticity) {
  RectTransform* r = &rt;
  const int swings = std::max(1, vibrato);
  const float back = std::clamp(elasticity, 0.f, 1.f);
  return {&rt.gameObject(), duration, Ease::Linear, [r, offset, swings, back]() -> std::function<void(float)> {
            // Read inside the outer function, not while the spec is built: the callers put the
            // whole sequence together before the icon has flown anywhere.
            const Vec2 origin = r->anchoredPosition;
            return [r, origin, offset, swings, back](float p) {
              if (p >= 1.f) {
                r->anchoredPosition = origin;
                return;
              }
              // Swings count half waves, and the factor 1 - p lets them die away: with 10 swings,
              // p = 0.05 gives sin(pi / 2) = 1, so an offset of 1.6 moves the icon by 1.6 * 0.95 =
              // 1.52.
              float wave = std::sin(p * static_cast<float>(swings) * 3.14159265f);
              if (wave < 0.f) wave *= back;
              const float k = wave * (1.f - p);
              r->anchoredPosition = {origin.x + offset.x * k, origin.y + offset.y * k};
            };
          }};
}

}  // namespace

// Screen y grows downwards and anchored y upwards, hence the swapped subtraction. With the
// parent's centre at (500, 900) and a scale of 2, the screen point (700, 800) becomes (100, 50). A
// scale of 0 or less counts as 1, and without a parent the point comes back unchanged.
Vec2 PropsAnim::AnchoredFromScreen(Vec2 screen) const {
  if (!parent) return screen;
  const UiPlacement at = Place(parent->gameObject(), InterfaceRenderContext(engine()));
  const Vec2 c = at.rect.Center();
  const float s = at.scale > 0 ? at.scale : 1.f;
  return {(screen.x - c.x) / s, (c.y - screen.y) / s};
}

// The icon is switched on at scale 0, so it stays unseen through the sequence's opening interval
// until the first Scale step. A null `start` leaves it where the template puts it.
GameObject* PropsAnim::MakeIcon(const GameObject& tmpl, const RectTransform* start) {
  GameObject* icon = engine().Instantiate(tmpl, parent ? &parent->gameObject() : nullptr);
  if (start)
    if (RectTransform* rt = icon->GetComponent<RectTransform>()) rt->anchoredPosition = start->anchoredPosition;
  icon->SetLocalScale({0, 0, 1});
  icon->SetActive(true);
  return icon;
}

void PropsAnim::FengHuoLunAnim(Vec2 endPosi, std::function<void(const std::vector<GameObject*>&)> callbacks,
                               const std::vector<GameObject*>& targetBlock) {
  if (!fengHuoLun) return;
  GameObject* icon = MakeIcon(*fengHuoLun, fengHuoLunStartPosi);
  RectTransform& rt = *icon->GetComponent<RectTransform>();
  std::vector<std::uint64_t> ids;
  // A block may be destroyed during the 3.2 s flight, so the ids are kept and not the pointers,
  // and looked up again at the end.
  for (const GameObject* b : targetBlock) ids.push_back(b->id());
  const Vec2 end = AnchoredFromScreen(endPosi);
  engine()
      .tweens()
      .Sequence(*icon)
      .AppendInterval(0.7)
      .Append(tween::Scale(*icon, {1, 1, 1}, 0.2))
      .Append(AnchoredTo(rt, {0, 0}, 0.3))
      .Append(AnchoredTo(rt, end, 0.3))
      .Append(PunchAnchored(rt, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity))
      .Append(tween::Scale(*icon, {0, 0, 1}, 0.5))
      .OnComplete([this, icon, ids, callbacks] {
        std::vector<GameObject*> still;
        for (std::uint64_t id : ids)
          if (GameObject* b = engine().FindById(id)) still.push_back(b);
        engine().Destroy(icon, kIconLingerSeconds);
        if (callbacks) callbacks(still);
        PlaySound(sound::kFengHuoLun);
        HidePageUnlessArmed();
      });
}

void PropsAnim::HuoJianQiangAnim(Vec2 endPosi, std::function<void(GameObject*)> callbacks, GameObject* targetBlock) {
  if (!huoJianQiang) return;
  GameObject* icon = MakeIcon(*huoJianQiang, huoJianQiangStartPosi);
  RectTransform& rt = *icon->GetComponent<RectTransform>();
  // 0 stands for no target; the callback then gets nullptr, as it does when the block has gone.
  const std::uint64_t id = targetBlock ? targetBlock->id() : 0;
  const Vec2 end = AnchoredFromScreen(endPosi);
  engine()
      .tweens()
      .Sequence(*icon)
      .AppendInterval(0.9)
      .Append(tween::Scale(*icon, {1, 1, 1}, 0.2))
      .Append(AnchoredTo(rt, {0, 0}, 0.3))
      .Append(AnchoredTo(rt, end, 0.3))
      .Append(PunchAnchored(rt, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity))
      .Append(tween::Scale(*icon, {0, 0, 1}, 0.5))
      .OnComplete([this, icon, id, callbacks] {
        GameObject* b = id ? engine().FindById(id) : nullptr;
        engine().Destroy(icon, kIconLingerSeconds);
        if (callbacks) callbacks(b);
        PlaySound(sound::kHuoJianQiang);
        HidePageUnlessArmed();
      });
  // Runs beside the sequence on its own clock, so the two have to be retimed together.
  StartCoroutine(Flash());
}

Routine PropsAnim::Flash() {
  co_await Wait(kSpearFlashAt);
  if (huoJianQiangVFX) huoJianQiangVFX->SetActive(true);
  co_await Wait(kSpearFlashSeconds);
  if (huoJianQiangVFX) huoJianQiangVFX->SetActive(false);
}

// The sweep itself is timed by PropsManager and does not wait for this sequence: at 3 s the icon
// is still in its punch, which lasts from 2.0 to 3.2 s.
void PropsAnim::HunTianLingAnim(const PropSprite& targetSprite) {
  if (!hunTianLing) return;
  GameObject* icon = MakeIcon(*hunTianLing, nullptr);
  if (GameObject* image = icon->FindChild("Image"))
    if (UiImage* img = image->GetComponent<UiImage>()) {
      img->symbol = targetSprite.symbol;
      img->symbolColor = targetSprite.tint;
    }
  // The icon grows about its pivot, so its centre is where it will stand at full size.
  const Vec2 screen = Place(*icon, InterfaceRenderContext(engine())).rect.Center();
  if (const Camera* cam = engine().input().MainCamera()) {
    const Vec2 w = cam->ScreenToWorld(screen);
    hunTianLingPos = {w.x, w.y, 0};
  }
  RectTransform& rt = *icon->GetComponent<RectTransform>();
  engine()
      .tweens()
      .Sequence(*icon)
      .AppendInterval(1.5)
      .Append(tween::Scale(*icon, {1, 1, 1}, 0.5))
      .Append(PunchAnchored(rt, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity))
      .Append(tween::Scale(*icon, {0, 0, 1}, 0.5))
      .OnComplete([this, icon] {
        engine().Destroy(icon, kIconLingerSeconds);
        // The board is free again from the sweep at 3 s, before the icon has gone: a prop armed
        // since keeps its page and its button's look.
        if (PropsManager* pm = gameObject().GetComponent<PropsManager>())
          if (!pm->isHunTianLingActivated && pm->_classicUiController) pm->_classicUiController->DeactivateHunTianLing();
        HidePageUnlessArmed();
      });
}

void PropsAnim::HidePageUnlessArmed() {
  if (PropsManager* pm = gameObject().GetComponent<PropsManager>(); pm && !pm->AnyArmed()) pm->HidePropPreparingPage();
}

// The length is halved in whole cells: 4 puts the fire 2 to the right of the template's own
// offset, 3 puts it 1.
void PropsAnim::AddFire(GameObject* parentBlock, int shapeLen) {
  if (!fire || !parentBlock) return;
  GameObject* f = engine().Instantiate(*fire, parentBlock);
  f->SetLocalPosition(f->localPosition() + Vec3{static_cast<float>(shapeLen / 2), 0.5f, 0});
  f->SetActive(true);
}

void PropsAnim::FlashToDirection(GameObject* flashBlock, GameObject* target) {
  if (!flashBlock || !target || flashBlock == target) return;  // no bolt from a block to itself
  if (FlashEffectCtrl* f = flashBlock->GetComponent<FlashEffectCtrl>()) f->FlashToDirection(*target);
}

}  // namespace qf
