#pragma once
// Fetches popups by name and runs the popup queue: a queued popup is shown when the queued one
// before it has finished hiding. A popup whose own `queue` setting is off is shown at once
// instead. Popups shown at once never wait and never hold the queue up.
//
// It also keeps every popup of its scene that is up, queued or not, in the order they came up,
// so the last one is the one on top. While a cover (an advert page) is up, the queue waits:
// what is queued meanwhile comes up in its turn once the cover has gone.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace qf {

class Popup;

class PopupManager : public ComponentT<PopupManager> {
 public:
  Popup* GetPopup(const std::string& name) const;

  void ShowAtOnce(Popup& popup);
  // Queues the popup, or shows it at once when its queue setting says so or nothing queued
  // is up. A popup already up from the queue or already waiting is not queued twice.
  void Enqueue(Popup& popup);
  // Forgets every popup still waiting; the one up stays.
  void ClearQueue() { waiting_.clear(); }

  Popup* current() const;  // the queued popup that is up, if any
  std::vector<std::string> waitingNames() const;
  // A cover page is up: queued popups wait for it.
  bool covered() const;

  // The popups now up (growing in or shown, not on their way out), in the order they came up.
  std::vector<Popup*> shownPopups() const;
  std::vector<std::string> shownNames() const;
  // The topmost popup of that name now up; nullptr when none is.
  Popup* ShownPopup(const std::string& name) const;

  // Called by a popup when it starts coming up (again, when it was on its way out).
  void OnPopupShown(Popup& popup);
  // Called by a popup when it has finished hiding.
  void OnPopupHidden(Popup& popup);

 protected:
  // A queued popup that went away without hiding (destroyed, switched off) must not block the
  // queue for ever.
  void Update() override;

 private:
  void ShowNext();
  std::uint64_t current_ = 0;  // object id
  std::deque<std::uint64_t> waiting_;
  std::vector<std::uint64_t> shown_;  // object ids, oldest first; stale entries are skipped on reading
};

}  // namespace qf
