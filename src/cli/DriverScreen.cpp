// The driver's commands for the game screen around the board: pressing controls by name or by
// popup slot, reading popups, moving the device's clock, and the screen's share of "state".
#include <cmath>
#include <string>
#include <vector>

#include "cli/Driver.h"
#include "services/LeaderBoard.h"
#include "tasks/TaskButton.h"
#include "tasks/TaskManager.h"
#include "cli/DriverSession.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Collider.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Popup.h"
#include "engine/ui/PopupManager.h"
#include "engine/ui/Text.h"
#include "props/ClickDetector.h"
#include "scenes/GameApp.h"
#include "ui/ClassicUiController.h"
#include "ui/PropIndicator.h"

namespace qf {

namespace {

using cli::Fail;
using cli::Ok;

// A script can only ever name a handful of objects of one name; this keeps "index" sane.
constexpr int kLargestSlot = 1000;

// The prop buttons also answer to the game screen's fields that hold them.
PropIndicator* PropByField(const ClassicUiController* ui, const std::string& field) {
  if (!ui) return nullptr;
  if (field == "fengHuoLunProp") return ui->fengHuoLunProp;
  if (field == "hunTianLingProp") return ui->hunTianLingProp;
  if (field == "huoJianQiangProp") return ui->huoJianQiangProp;
  return nullptr;
}

// Everything a tap target's name can mean, in the order "index" counts them.
std::vector<GameObject*> TapCandidates(const Engine& e, const ClassicUiController* ui, const std::string& name) {
  std::vector<GameObject*> out;
  if (name == "ClickDetector") {
    for (ClickDetector* c : e.scene() ? e.scene()->FindObjectsOfType<ClickDetector>() : std::vector<ClickDetector*>{})
      out.push_back(&c->gameObject());
    if (!out.empty()) return out;
  }
  if (PropIndicator* prop = PropByField(ui, name)) {
    out.push_back(&prop->gameObject());
    return out;
  }
  if (e.scene()) out = e.scene()->FindAll(name);
  return out;
}

PopupManager* ScreenPopups(const Engine& e) { return e.FindObjectOfType<PopupManager>(true); }

Popup* ShownPopup(const Engine& e, const std::string& name) {
  const PopupManager* m = ScreenPopups(e);
  return m ? m->ShownPopup(name) : nullptr;
}

// The graph of the active screen: the game screen's by its name, else the scene's only one.
const NavigationGraph* ScreenGraph(const Engine& e) {
  if (!e.scene()) return nullptr;
  if (const NavigationGraph* g = FindNavigationGraph(*e.scene(), node::kGameGraph)) return g;
  return e.scene()->FindObjectOfType<NavigationGraph>(true);
}

}  // namespace

void Driver::PressAndRelease(Vec2 screen) {
  Engine& e = app_->engine();
  e.input().Queue(PointerEvent{PointerPhase::Down, screen});
  Frames(1);
  e.input().Queue(PointerEvent{PointerPhase::Up, screen});
  Frames(1);
}

Json Driver::Tap(const Json& cmd) {
  auto name = cli::OptString(cmd, "target", "");
  if (!name.ok()) return Fail(name.error());
  auto picked = cli::OptIndex(cmd);
  if (!picked.ok()) return Fail(picked.error());
  const int index = picked.value();
  Engine& e = app_->engine();
  const std::vector<GameObject*> found = TapCandidates(e, app_->game().ui, name.value());
  if (found.empty()) return Fail("nothing in the scene is called '" + name.value() + "'");
  if (static_cast<std::size_t>(index) >= found.size())
    return Fail("only " + std::to_string(found.size()) + " object(s) in the scene are called '" + name.value() + "'");
  GameObject* target = found[static_cast<std::size_t>(index)];

  // An interface element is pressed where it is drawn; a world object at its collider's centre.
  if (target->GetComponent<RectTransform>()) {
    PressAndRelease(Place(*target, InterfaceRenderContext(e)).rect.Center());
    return Ok();
  }
  Vec3 centre = target->position();
  if (const BoxCollider2D* hit = target->GetComponent<BoxCollider2D>()) {
    const Vec3 s = target->lossyScale();
    centre = {centre.x + hit->offset.x * std::fabs(s.x), centre.y + hit->offset.y * std::fabs(s.y), centre.z};
  }
  QueuePointer(0, centre.x, centre.y);
  Frames(1);
  QueuePointer(2, centre.x, centre.y);
  Frames(1);
  return Ok();
}

Json Driver::Button(const Json& cmd) {
  auto name = cli::RequiredString(cmd, "popup");
  if (!name.ok()) return Fail(name.error());
  if (!cmd.contains("slot")) return Fail("missing member 'slot'");
  auto slot = cli::IntInRange(cmd["slot"], "slot", 1, kLargestSlot);
  if (!slot.ok()) return Fail(slot.error());
  Engine& e = app_->engine();
  Popup* popup = ShownPopup(e, name.value());
  if (!popup) return Fail("popup '" + name.value() + "' is not shown");
  const std::size_t k = static_cast<std::size_t>(slot.value());
  if (k > popup->buttonSlots.size() || !popup->buttonSlots[k - 1])
    return Fail("popup '" + name.value() + "' has no button slot " + std::to_string(k));
  PressAndRelease(Place(popup->buttonSlots[k - 1]->gameObject(), InterfaceRenderContext(e)).rect.Center());
  return Ok();
}

Json Driver::PopupInfo(const Json& cmd) {
  auto name = cli::RequiredString(cmd, "name");
  if (!name.ok()) return Fail(name.error());
  const Popup* popup = ShownPopup(app_->engine(), name.value());
  if (!popup) return Fail("popup '" + name.value() + "' is not shown");
  Json labels = Json::array();
  for (const Text* t : popup->labelSlots) labels.push_back(t ? t->text : std::string());
  Json r = Ok();
  r["labels"] = std::move(labels);
  r["buttons"] = popup->buttonSlots.size();
  return r;
}

Json Driver::SetClock(const Json& cmd) {
  auto text = cli::RequiredString(cmd, "now");
  if (!text.ok()) return Fail(text.error());
  const auto when = ParseDateTime(text.value());
  if (!when) return Fail("now must read MM/dd/yyyy HH:mm:ss");
  // Only the wall clock jumps: engine time, and so every tween and wait, goes on as it was.
  session_->clock.ShiftWall(*when - session_->clock.LocalNowTicks());
  return Ok();
}

void Driver::AddScreenState(Json& r) {
  const Engine& e = app_->engine();
  const NavigationGraph* graph = ScreenGraph(e);
  r["node"] = graph ? Json(graph->currentNode()) : Json(nullptr);
  const PopupManager* popups = ScreenPopups(e);
  r["popups"] = popups ? Json(popups->shownNames()) : Json::array();
  Json inv = Json::object();
  if (const Inventory* i = app_->registry().inventory.get()) {
    inv["diamond"] = i->diamond;
    inv["coins"] = i->coins;
    inv["flash"] = i->flash;
    inv["sameColor"] = i->sameColor;
    inv["hammer"] = i->hammer;
    inv["highestLevel"] = i->highestLevel;
    inv["bestScore"] = i->bestScore;
    inv["bestScoreR"] = i->bestScoreR;
    inv["bestScoreM"] = i->bestScoreM;
  }
  r["inventory"] = std::move(inv);

  // The current tasks in order, with the time left as their buttons show it.
  Json tasks = Json::array();
  if (const TaskManager* t = e.FindObjectOfType<TaskManager>(true))
    for (const Task& task : t->currentTasks)
      tasks.push_back(Json{{"Id", task.Id},
                           {"Status", static_cast<int>(task.Status)},
                           {"left", TaskButton::FormatLeft(task.EndTime() - e.LocalNowTicks())}});
  r["tasks"] = std::move(tasks);
  r["signedIn"] = app_->platform().games.IsSignedIn();
}

Json Driver::Leaderboard(const Json& cmd) {
  auto modeName = cli::RequiredString(cmd, "mode");
  if (!modeName.ok()) return Fail(modeName.error());
  const auto mode = ModeFromName(modeName.value());
  if (!mode) return Fail("mode must be Classic, Rush or Move");
  Json entries = Json::array();
  for (const LeaderboardEntry& e : session_->leaderboards.Best(LeaderBoard::GetLeaderBoardId(*mode), -1))
    entries.push_back(Json{{"score", e.score}, {"date", FormatDateTime(e.date)}});
  Json r = Ok();
  r["entries"] = std::move(entries);
  return r;
}

}  // namespace qf
