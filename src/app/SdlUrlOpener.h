#pragma once
// Outgoing links on the desktop: the address goes to the system's handler for it (the browser,
// the mail program). A refusal is logged and the game goes on, as a phone with no such program
// would let it.
#include "engine/Log.h"
#include "platform/Platform.h"

namespace qf {

class SdlUrlOpener final : public UrlOpener {
 public:
  explicit SdlUrlOpener(Log& log) : log_(log) {}
  void OpenUrl(const std::string& url) override;

 private:
  Log& log_;
};

}  // namespace qf
