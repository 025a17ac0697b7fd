/*
 * Runs a popup through Hidden, Showing, Shown and Hiding. Show and Hide change the state first,
 * fire their event, then hand Animate the step that settles the final state. One value, the reveal
 * from 0 to 1, drives scale, fade and backdrop together, so a reversal midway continues without a
 * jump. Event handlers may call back into the popup, so the state is checked again after the start
 * events.
 */
#include "engine/ui/Popup.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PopupManager.h"
#include "engine/ui/Text.h"

namespace qf {

namespace {
constexpr const char* kAutoHide = "AutoHide";
}

const std::string& Popup::name() const { return popupName.empty() ? gameObject().name() : popupName; }

void Popup::SetLabel(std::size_t slot, std::string text) {
  // A slot that is out of range or null is skipped, so surplus texts are dropped.
  if (slot < labelSlots.size() && labelSlots[slot]) labelSlots[slot]->text = std::move(text);
}

void Popup::SetLabels(const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) SetLabel(i, texts[i]);
}

void Popup::SetButtonHandler(std::size_t slot, std::function<void()> handler) {
  if (slot < buttonSlots.size() && buttonSlots[slot]) buttonSlots[slot]->onClick = std::move(handler);
}

void Popup::SetReveal(float v) {
  reveal_ = v;
  GameObject& c = card ? *card : gameObject();
  // Runs from kPopupHiddenScale at 0 to full size at 1; a reveal of 0.5 lies halfway between them.
  const float s = kPopupHiddenScale + (1.f - kPopupHiddenScale) * v;
  c.SetLocalScale({s, s, 1});
  CanvasGroup* g = c.GetComponent<CanvasGroup>();
  if (!g) g = &c.AddComponent<CanvasGroup>();
  g->alpha = v;
}

void Popup::Animate(float to, std::function<void()> done) {
  // One animation at a time: a newer one takes over from wherever the older one got to.
  engine().tweens().KillTarget(gameObject().id());
  // The serial marks the newest animation; a completion carrying an older one does nothing.
  const std::uint64_t serial = ++animSerial_;
  const float from = reveal_;
  // Time shrinks with the distance left: from 0.25 back to 0 takes a quarter of kPopupAnimSeconds.
  const double seconds = kPopupAnimSeconds * static_cast<double>(from > to ? from - to : to - from);
  // With no distance to cover, done runs before Animate returns. Hiding a popup from its
  // showStarted handler while the reveal is still 0 therefore ends in Hidden at once.
  if (seconds <= 0) {
    SetReveal(to);
    done();
    return;
  }
  engine()
      .tweens()
      .Play(tween::FloatTo(
          gameObject(), [this] { return reveal_; }, [this](float v) { SetReveal(v); }, to, seconds))
      .OnComplete([this, serial, done = std::move(done)] {
        if (serial == animSerial_) done();
      });
}

void Popup::KeepCardsAbove() {
  GameObject* parent = gameObject().parent();
  if (!parent) return;
  // Gathered first, because reordering siblings during the index loop would shift the children
  // under it. Moving them in list order keeps their order among themselves.
  std::vector<GameObject*> cards;
  for (int i = 0; i < parent->childCount(); ++i) {
    GameObject* o = parent->GetChild(i);
    const Popup* p = o ? o->GetComponent<Popup>() : nullptr;
    if (p && p != this && p->modal && o->activeSelf() && (p->state_ == PopupState::Showing || p->state_ == PopupState::Shown))
      cards.push_back(o);
  }
  for (GameObject* o : cards) o->SetAsLastSibling();
}

void Popup::RaiseToPopupLayer() {
  std::vector<Renderer*> renderers;
  gameObject().GetComponentsInChildren<Renderer>(renderers, true);
  const RenderLayer to = cover ? RenderLayer::Cover : RenderLayer::Popup;
  for (Renderer* r : renderers) r->layer = to;
}

void Popup::ScheduleAutoHide() {
  // Cancelling first makes a repeated Show restart the countdown; a delay of zero or less leaves
  // the popup up.
  CancelInvoke(kAutoHide);
  if (autoHideSeconds > 0)
    Invoke(
        kAutoHide, [this] { Hide(); }, autoHideSeconds);
}

void Popup::Show() {
  // Switched off from outside while up: it is hidden, whatever it last knew.
  if (state_ != PopupState::Hidden && !gameObject().activeSelf()) state_ = PopupState::Hidden;
  if (state_ == PopupState::Showing || state_ == PopupState::Shown) {
    ScheduleAutoHide();
    return;
  }
  // A popup caught while hiding keeps its reveal and grows back from there.
  if (state_ == PopupState::Hidden) SetReveal(0);
  gameObject().SetActive(true);
  // The popup shown last is drawn over the others.
  gameObject().SetAsLastSibling();
  if (!modal) KeepCardsAbove();
  RaiseToPopupLayer();
  state_ = PopupState::Showing;
  if (PopupManager* m = engine().FindObjectOfType<PopupManager>(true)) m->OnPopupShown(*this);
  showStarted.Fire();
  if (state_ != PopupState::Showing) return;  // a handler hid it again
  // What the handlers made inside the popup (rows cloned from templates) is drawn with it.
  RaiseToPopupLayer();
  Animate(1.f, [this] {
    state_ = PopupState::Shown;
    ScheduleAutoHide();
  });
}

void Popup::FinishShowing() {
  if (state_ != PopupState::Showing) return;
  // Outdates the running animation's completion, since its work is done here directly.
  ++animSerial_;
  engine().tweens().KillTarget(gameObject().id());
  SetReveal(1.f);
  state_ = PopupState::Shown;
  ScheduleAutoHide();
}

void Popup::Hide() {
  if (state_ == PopupState::Hidden || state_ == PopupState::Hiding) return;
  CancelInvoke(kAutoHide);
  state_ = PopupState::Hiding;
  hideStarted.Fire();
  if (state_ != PopupState::Hiding) return;  // a handler showed it again
  Animate(0.f, [this] {
    state_ = PopupState::Hidden;
    gameObject().SetActive(false);
    hideFinished.Fire();
    if (PopupManager* m = engine().FindObjectOfType<PopupManager>(true)) m->OnPopupHidden(*this);
  });
}

void Popup::Emit(DrawList& out, const RenderContext& ctx) const {
  if (!modal) return;
  const UiPlacement p = Place(gameObject(), ctx);
  const float a = kPopupBackdropAlpha * reveal_ * p.alpha;
  if (a > 0) out.Rect(0, 0, ctx.screenWidth, ctx.screenHeight, {0, 0, 0, a});
}

// Inactive objects are included because a hidden popup is deactivated. Among equal names the first
// in hierarchy order wins.
Popup* FindPopup(const Scene& scene, const std::string& name) {
  for (Popup* p : scene.FindObjectsOfType<Popup>(true))
    if (p->name() == name && !p->gameObject().destroyRequested()) return p;
  return nullptr;
}

}  // namespace qf
