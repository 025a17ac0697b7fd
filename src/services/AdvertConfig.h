#pragma once
// The advert units of the game's advertising account and the house network's timings, from the
// "advert" section of content/config.json. A member left out keeps its default; one of the wrong
// type is reported and keeps its default too.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace qf {

struct AdvertConfig {
  std::string bannerAdUnitAndroid = "house-banner-android";
  std::string bannerAdUnitIos = "house-banner-ios";
  std::string interstitialAdUnitAndroid = "house-interstitial-android";
  std::string interstitialAdUnitIos = "house-interstitial-ios";
  std::string rvAdUnitAndroid = "house-rv-android";
  std::string rvAdUnitIos = "house-rv-ios";
  int rvReward = 20;                     // the reward before any offer has drawn one
  double loadDelaySeconds = 1;           // how long the house network takes to fill a request
  double videoSeconds = 15;              // the length of a house video
  double interstitialCloseSeconds = 2;   // how long a house interstitial keeps its close control off
  double interstitialWaitSeconds = 8;    // the longest a leaving screen waits for a dismissal

  // `problems` receives one line per member that was present but unusable.
  static AdvertConfig FromJson(const Json& section, std::vector<std::string>* problems = nullptr);
};

}  // namespace qf
