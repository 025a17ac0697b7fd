#pragma once
// One event of a popup (show started, hide started, hide finished): an ordered list of handlers
// that callers may add to or replace wholesale before showing the popup.
#include <functional>
#include <utility>
#include <vector>

namespace qf {

class PopupEvent {
 public:
  using Handler = std::function<void()>;

  void Add(Handler h) {
    if (h) handlers_.push_back(std::move(h));
  }
  void Replace(std::vector<Handler> hs) {
    handlers_.clear();
    for (auto& h : hs) Add(std::move(h));
  }
  void Clear() { handlers_.clear(); }
  std::size_t count() const { return handlers_.size(); }

  // Runs a copy of the list, so a handler may replace the handlers (or destroy the popup)
  // without pulling the list from under the loop.
  void Fire() const {
    const std::vector<Handler> now = handlers_;
    for (const Handler& h : now) h();
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace qf
