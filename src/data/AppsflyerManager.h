#pragma once
// Every analytics event of the game goes to the install-attribution service through here.
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/Platform.h"

namespace qf {

class AppsflyerManager {
 public:
  // `devKey` is the attribution account's developer key from the configuration. It is handed
  // to the SDK only and never written to the log.
  AppsflyerManager(AttributionSink& attribution, std::string devKey, Log& log);

  // Starts the SDK with the developer key (it reports the launch). A build without a key
  // logs that attribution stays off instead of starting the SDK with an empty key.
  void Init();

  // The event with one value whose key and value are both the event's name.
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& values);

 private:
  AttributionSink& attribution_;
  std::string devKey_;
  Log& log_;
};

}  // namespace qf
