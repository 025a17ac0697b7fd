#include "services/CommonUtils.h"

#include "data/MasterManager.h"

namespace qf {

std::string CommonUtils::RateUrl() {
  const MasterManager* r = MasterManager::Instance();
  return r ? "market://details?id=" + r->links.appId : std::string();
}

std::string CommonUtils::EmailUrl() {
  const MasterManager* r = MasterManager::Instance();
  return r ? "mailto:" + r->links.supportMail + "?subject=Contact Us From Quillfall" : std::string();
}

void CommonUtils::Rate() { OpenUrl(RateUrl()); }
void CommonUtils::Email() { OpenUrl(EmailUrl()); }

void CommonUtils::OpenUrl(const std::string& url) {
  MasterManager* r = MasterManager::Instance();
  if (!r) return;
  // A link is handed to whatever program the device picks for it, so nothing but the game's
  // own addresses may go out, whatever built the text.
  if (url.empty() || (url != RateUrl() && url != EmailUrl() && url != r->links.privacy)) {
    r->log.Error("link refused: not one of the game's configured addresses");
    return;
  }
  r->platform.urls.OpenUrl(url);
}

}  // namespace qf
