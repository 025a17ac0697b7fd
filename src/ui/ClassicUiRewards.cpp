// Rewards on the game screen: the video offer for diamonds that a gift block brings, its payment
// with the flying diamonds, the notice of a video closed too early, the locked-prop notice and
// the way to the store.
#include <string>

#include "board/Player.h"
#include "core/Saturate.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "data/RegistryCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Popup.h"
#include "engine/ui/PopupManager.h"
#include "services/MopubHelper.h"
#include "ui/ClassicUiController.h"
#include "ui/StorePage.h"

namespace qf {

namespace {

constexpr int kFlightsMin = 4;
constexpr int kFlightsEnd = 7;  // 4 to 6 diamonds
// Largest start offset on each axis, in canvas units either side of the centre.
constexpr int kFlightSpreadX = 400;
constexpr int kFlightSpreadY = 500;
constexpr double kGrowSeconds = 0.2;
constexpr double kPauseMinSeconds = 0.5;
constexpr double kPauseMaxSeconds = 0.8;
constexpr double kFlySeconds = 0.8;
constexpr double kLandedSeconds = 0.1;
constexpr const char* kFlightName = "FlyingDiamond";


// The anchored position, from the canvas's centre, of `target`'s centre.
Vec2 CanvasCentreOf(const Engine& engine, const GameObject& canvas, const GameObject& target) {
  RenderContext ctx;
  ctx.screenWidth = static_cast<float>(engine.screenWidth());
  ctx.screenHeight = static_cast<float>(engine.screenHeight());
  const CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>();
  // Without a scaler one canvas unit is one screen pixel.
  const float unit = scaler ? scaler->ScaleFactor(ctx.screenWidth, ctx.screenHeight) : 1.f;
  const ScreenRect r = Place(target, ctx).rect;
  const Vec2 c = r.Center();
  // Moves the origin to the screen's centre, turns y from downward to upward and divides pixels
  // into canvas units. On a 1080 by 1920 screen with a unit of 2, a centre at (900, 100) becomes
  // (180, 430).
  return {(c.x - ctx.screenWidth / 2) / unit, (ctx.screenHeight / 2 - c.y) / unit};
}

}  // namespace

void ClassicUiController::ShowRvPopup() {
  notices.push_back("RvPopup");
  if (!_mopubHelper || !_mopubHelper->HasRv()) return;
  Popup* popup = FindScreenPopup(popup::kRvPopup);
  if (!popup) return;
  // Must come before the label is built, which reads rvReward.
  _mopubHelper->SetReward();
  popup->SetLabels({"x " + std::to_string(_mopubHelper->rvReward)});
  popup->SetButtonHandler(0, [this, popup] {
    if (_mopubHelper) {
      // Set at the press, not when the offer is made: the resurrection offer uses the same
      // callback slot, and the last one to set it before ShowRv gets the payment.
      _mopubHelper->rvCallbacks = [this](int amount) { RewordDiamond(amount); };
      _mopubHelper->ShowRv();
    }
    popup->Hide();
  });
  Queue(*popup);
}

// Pays first and shows afterwards: the inventory is credited and saved before the card, the flying
// diamonds and the count-up begin. None of those three changes the balance.
void ClassicUiController::RewordDiamond(int amount) {
  notices.push_back("RewordDiamond:" + std::to_string(amount));
  if (Inventory* inv = MasterManager::Inventory()) {
    inv->diamond = core::SaturatingAdd(inv->diamond, amount);
    ReportTask(TaskType::DiamondGot, amount);
    inv->SaveData();
  }
  if (MySoundManager* sounds = MasterManager::MySoundManager()) sounds->PlaySound(sound::kLevelUp);
  ShowRvReward();
  CollectDiamond();
  // Has to follow the credit, since it counts from the number on screen to the inventory's
  // balance. From 120 to 180 it adds 2 every 0.05 s, for about 1.5 s.
  UpdateDiamond();
}

// The number comes from the helper's rvReward, as on the offer, so without a helper there is no
// card.
void ClassicUiController::ShowRvReward() {
  Popup* popup = FindScreenPopup(popup::kRvReward);
  if (!popup || !_mopubHelper) return;
  popup->SetLabels({"+ " + std::to_string(_mopubHelper->rvReward)});
  Queue(*popup);
}

// Decoration only. Each diamond appears at a random spot around the canvas's centre, grows, waits
// and flies to targetDiamond, or to the centre if none is set.
void ClassicUiController::CollectDiamond() {
  if (!flyingDiamond || !classicCanvas) return;
  const Vec2 target = targetDiamond ? CanvasCentreOf(engine(), *classicCanvas, *targetDiamond) : Vec2{0, 0};
  // Read once, so the draws below share one time and randomCounter_ has to tell them apart.
  const std::int64_t now = engine().LocalNowTicks();
  // The limit is drawn again before each pass. It is at least 4, so four diamonds are certain, and
  // at most 6, so a seventh never starts.
  for (int made = 0; made < SeededDraw(randomCounter_, now, kFlightsMin, kFlightsEnd); ++made) {
    GameObject* d = engine().Instantiate(*flyingDiamond, classicCanvas);
    // diamondsInFlight recognises the diamonds by this name.
    d->SetName(kFlightName);
    d->SetActive(true);
    auto* rt = d->GetComponent<RectTransform>();
    if (!rt) rt = &d->AddComponent<RectTransform>();
    // Both the start offset and the target are measured from the canvas's centre, so the anchors
    // must sit there too.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->anchoredPosition = {static_cast<float>(SeededDraw(randomCounter_, now, -kFlightSpreadX, kFlightSpreadX + 1)),
                            static_cast<float>(SeededDraw(randomCounter_, now, -kFlightSpreadY, kFlightSpreadY + 1))};
    d->SetLocalScale({0, 0, 1});
    // The draw runs from 0 to 1000 and is scaled onto the range: 500 gives 0.5 + 0.3 * 0.5 = 0.65
    // s.
    const double pause =
        kPauseMinSeconds + (kPauseMaxSeconds - kPauseMinSeconds) * SeededDraw(randomCounter_, now, 0, 1001) / 1000.0;
    const std::uint64_t id = d->id();
    // The steps run one after another: 0.2 s to grow, 0.5 to 0.8 s of pause and 0.8 s of flight,
    // so a diamond lands after 1.5 to 1.8 s.
    Tween& seq = engine().tweens().Sequence(*d);
    seq.Append(tween::Scale(*d, {1, 1, 1}, kGrowSeconds));
    seq.AppendInterval(pause);
    seq.Append(tween::Vec2To(
        *d, [rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->anchoredPosition = v; }, target, kFlySeconds));
    // Looks the diamond up by id because the object may be gone by the time the sequence
    // completes.
    seq.OnComplete([this, id] {
      if (GameObject* o = engine().FindById(id)) engine().Destroy(o, kLandedSeconds);
    });
  }
}

// Counted afresh from the canvas's direct children, so no counter has to be kept in step when a
// diamond is destroyed.
int ClassicUiController::diamondsInFlight() const {
  int n = 0;
  if (classicCanvas)
    for (const auto& c : classicCanvas->children())
      if (c->name() == kFlightName && !c->destroyRequested()) ++n;
  return n;
}

void ClassicUiController::ShowRvNotFinish() {
  notices.push_back("RvNotFinish");
  if (Popup* popup = FindScreenPopup(popup::kRvNotFinish)) {
    popup->Show();
    Queue(*popup);
  }
  // Tells a resurrection video from a gift's video: giving up the latter leaves the round running.
  // The flag is cleared before the results start, so a second call cannot start them twice.
  if (resurrectVideoPending_) {
    // No resurrection came of it, so the round ends here, with its results.
    resurrectVideoPending_ = false;
    StartCoroutine(ShowGameOverUi());
  }
}

void ClassicUiController::ShowUnlockNotice(int unlockLevel) {
  const std::string text = Word("PropsUnlock_Before") + std::to_string(unlockLevel) + Word("PropsUnlock_After");
  notices.push_back("PropsUnlock:" + text);
  PopupManager* manager = gameObject().GetComponent<PopupManager>();
  // Popups still waiting in the queue are dropped before this notice is added.
  if (manager) manager->ClearQueue();
  Popup* popup = FindScreenPopup(popup::kPropsUnlock);
  if (!popup) return;
  popup->SetLabels({text});
  Queue(*popup);
}

void ClassicUiController::OpenStore(std::function<void()> onClosed) {
  StorePage* store = engine().FindObjectOfType<StorePage>(true);
  // Handed over before GoTo, so the page already holds the callback when it opens.
  if (store) store->onClosed = std::move(onClosed);
  if (_graphController && _graphController->GoTo(node::kStore) && store) return;
  // No store to go to: whatever was to follow its closing follows now.
  if (store) {
    // The callback was moved into the store above, so it has to be run by way of the store's
    // Close; the local copy can no longer be used.
    store->Close();
  } else if (onClosed) {
    onClosed();
  }
}

}  // namespace qf
