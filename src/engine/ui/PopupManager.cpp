/*
 * Runs the popup queue on object ids instead of pointers, so a popup destroyed in the meantime
 * resolves to null and is passed over. Enqueue either fills current_ or appends to waiting_;
 * OnPopupHidden and Update empty current_ and let ShowNext take the next live id. The separate
 * shown_ list records what came up, queued or not, and covered() reads it to hold the queue back.
 */
#include "engine/ui/PopupManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Popup.h"

namespace qf {

namespace {
Popup* PopupOf(const Engine& engine, std::uint64_t id) {
  // Id 0 means no popup. An object already marked for destruction counts as gone, even while it
  // can still be found by id.
  GameObject* o = id ? engine.FindById(id) : nullptr;
  return o && !o->destroyRequested() ? o->GetComponent<Popup>() : nullptr;
}
}  // namespace

Popup* PopupManager::GetPopup(const std::string& name) const {
  const Scene* scene = gameObject().scene();
  return scene ? FindPopup(*scene, name) : nullptr;
}

void PopupManager::ShowAtOnce(Popup& popup) { popup.Show(); }

void PopupManager::Enqueue(Popup& popup) {
  if (!popup.queue) {
    popup.Show();
    return;
  }
  const std::uint64_t id = popup.gameObject().id();
  if (id == current_ || std::find(waiting_.begin(), waiting_.end(), id) != waiting_.end()) return;
  if (!current() && !covered()) {
    // Set before Show, so a popup enqueued from a show handler finds the slot taken and waits.
    current_ = id;
    popup.Show();
    return;
  }
  waiting_.push_back(id);
}

Popup* PopupManager::current() const { return PopupOf(engine(), current_); }

std::vector<std::string> PopupManager::waitingNames() const {
  std::vector<std::string> names;
  for (std::uint64_t id : waiting_)
    if (const Popup* p = PopupOf(engine(), id)) names.push_back(p->name());
  return names;
}

bool PopupManager::covered() const {
  for (const Popup* p : shownPopups())
    if (p->cover) return true;
  return false;
}

std::vector<Popup*> PopupManager::shownPopups() const {
  std::vector<Popup*> out;
  for (std::uint64_t id : shown_) {
    Popup* p = PopupOf(engine(), id);
    // Switched off from outside or on its way out: no longer up, whatever it last reported.
    if (!p || !p->gameObject().activeInHierarchy()) continue;
    if (p->state() == PopupState::Showing || p->state() == PopupState::Shown) out.push_back(p);
  }
  return out;
}

std::vector<std::string> PopupManager::shownNames() const {
  std::vector<std::string> names;
  for (const Popup* p : shownPopups()) names.push_back(p->name());
  return names;
}

Popup* PopupManager::ShownPopup(const std::string& name) const {
  const std::vector<Popup*> up = shownPopups();
  for (auto it = up.rbegin(); it != up.rend(); ++it)
    if ((*it)->name() == name) return *it;
  return nullptr;
}

void PopupManager::OnPopupShown(Popup& popup) {
  const std::uint64_t id = popup.gameObject().id();
  // Removing the id first moves a popup shown again to the top: 4, 7, 9 becomes 7, 9, 4.
  shown_.erase(std::remove(shown_.begin(), shown_.end(), id), shown_.end());
  // Drop what has gone for good, so the list stays as short as the scene's popups.
  shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                              [this](std::uint64_t other) { return PopupOf(engine(), other) == nullptr; }),
               shown_.end());
  shown_.push_back(id);
}

void PopupManager::OnPopupHidden(Popup& popup) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), popup.gameObject().id()), shown_.end());
  if (popup.cover) {
    if (!current()) ShowNext();
    return;
  }
  if (popup.gameObject().id() != current_) return;
  // Cleared first, because ShowNext leaves current_ untouched when a cover is up or nothing is
  // waiting.
  current_ = 0;
  ShowNext();
}

void PopupManager::ShowNext() {
  if (covered()) return;  // the cover's hiding shows the next one
  while (!waiting_.empty()) {
    const std::uint64_t id = waiting_.front();
    // Dead ids are dropped on the way: with 5 destroyed and 8 alive, one call discards 5 and shows
    // 8.
    waiting_.pop_front();
    if (Popup* p = PopupOf(engine(), id)) {
      current_ = id;
      p->Show();
      return;
    }
  }
}

void PopupManager::Update() {
  if (current_ == 0) {
    // A cover that went away without hiding (its scene part destroyed) must not hold the
    // queue for ever either.
    if (!waiting_.empty() && !covered()) ShowNext();
    return;
  }
  const Popup* p = current();
  // Tests the popup's own switch only, so a parent switched off does not give up its turn.
  if (!p || !p->gameObject().activeSelf()) {
    current_ = 0;
    ShowNext();
  }
}

}  // namespace qf
