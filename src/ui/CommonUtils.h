#pragma once
// Outgoing links of the settings screens: a mail to the support address, the privacy page,
// the app's page in the market. One per scene, found by type; the scene builder hands it the
// device's link opener and the configured addresses.
#include <string>

#include "engine/Component.h"

namespace qf {

class UrlOpener;

class CommonUtils : public ComponentT<CommonUtils> {
 public:
  UrlOpener* links = nullptr;
  std::string supportEmail;
  std::string marketUrl;
  std::string privacyUrl;

  void Email();
  // Only the game's own addresses (the support mail, the market page, the privacy page) are
  // handed to the device; anything else is refused with an error line.
  void OpenUrl(const std::string& url);
  void Rate();

  // The scene's helper; nullptr when it has none.
  static CommonUtils* Find(const Component& from);
};

// A mailto: address with its subject encoded, so no character of it can end the address early.
std::string MailtoUrl(const std::string& address, const std::string& subject);

}  // namespace qf
