/*
 * Forwards analytics events to the attribution sink, and starts that sink when a developer key is
 * configured.
 */
#include "data/AppsflyerManager.h"

namespace qf {

AppsflyerManager::AppsflyerManager(AttributionSink& attribution, std::string devKey, Log& log)
    : attribution_(attribution), devKey_(std::move(devKey)), log_(log) {}

void AppsflyerManager::Init() {
  if (devKey_.empty()) {
    log_.Info("attribution: no developer key configured for this build; attribution is not started");
    return;
  }
  attribution_.Start(devKey_);
}

void AppsflyerManager::LogEvent(const std::string& eventName) { LogEvent(eventName, {{eventName, eventName}}); }

void AppsflyerManager::LogEvent(const std::string& eventName,
                                const std::vector<std::pair<std::string, std::string>>& values) {
  // Does not depend on Init having started the sink: events are passed on either way, so the sink
  // decides their fate.
  attribution_.LogEvent(eventName, values);
}

}  // namespace qf
