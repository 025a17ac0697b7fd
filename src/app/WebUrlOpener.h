#pragma once
// Links from the page: a new tab, never the game's own (leaving it would lose the round in
// play), with no way back from the opened page to this one. What may be opened at all is
// decided before this (CommonUtils lets only the configured addresses out); here only web and
// mail addresses are passed to the browser.
#include <string>

#include "engine/Log.h"
#include "platform/Platform.h"

namespace qf {

class WebUrlOpener final : public UrlOpener {
 public:
  explicit WebUrlOpener(Log& log) : log_(log) {}
  void OpenUrl(const std::string& url) override;

 private:
  Log& log_;
};

}  // namespace qf
