#pragma once
// Outgoing links: the game's store page, a mail to support, the privacy page. Only these
// configured addresses are ever opened; anything else is refused with an error line.
#include <string>

namespace qf {

struct CommonUtils {
  static void Rate();
  static void Email();
  static void OpenUrl(const std::string& url);

  // The addresses the three open, from the configuration.
  static std::string RateUrl();
  static std::string EmailUrl();
};

}  // namespace qf
