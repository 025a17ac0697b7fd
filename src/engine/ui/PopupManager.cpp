#include "engine/ui/PopupManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Popup.h"

namespace qf {

namespace {
Popup* PopupOf(const Engine& engine, std::uint64_t id) {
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
  if (!current()) {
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

void PopupManager::OnPopupHidden(Popup& popup) {
  if (popup.gameObject().id() != current_) return;
  current_ = 0;
  ShowNext();
}

void PopupManager::ShowNext() {
  while (!waiting_.empty()) {
    const std::uint64_t id = waiting_.front();
    waiting_.pop_front();
    if (Popup* p = PopupOf(engine(), id)) {
      current_ = id;
      p->Show();
      return;
    }
  }
}

void PopupManager::Update() {
  if (current_ == 0) return;
  const Popup* p = current();
  if (!p || !p->gameObject().activeSelf()) {
    current_ = 0;
    ShowNext();
  }
}

}  // namespace qf
