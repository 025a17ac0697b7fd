/*
 * Builds one object holding the advert component, puts an offline network beside it when the
 * caller passes none, and hands both back so that GameApp can adjust or release them later.
 */
#include "scenes/AdvertScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "services/MopubHelper.h"
#include "services/OfflineAdvertNetwork.h"

namespace qf {

AdvertRefs BuildAdverts(Scene& scene, GameObject* canvas, const AdvertConfig& config, AdvertNetwork* network) {
  AdvertRefs refs;
  // Made inactive so that the component is configured before it comes into being.
  GameObject* obj = scene.CreateObject("MopubHelper");
  obj->SetActive(false);
  // With a network passed in, refs.offline stays null, and GameApp::ReleaseAdverts takes that as
  // the sign to unsubscribe the component before its scene goes.
  if (!network) {
    refs.offline = &obj->AddComponent<OfflineAdvertNetwork>();
    refs.offline->Configure(config);
    refs.offline->pageParent = canvas;
    network = refs.offline;
  }
  auto& mopub = obj->AddComponent<MopubHelper>();
  mopub.bannerAdUnitAndroid = config.bannerAdUnitAndroid;
  mopub.bannerAdUnitIos = config.bannerAdUnitIos;
  mopub.interstitialAdUnitAndroid = config.interstitialAdUnitAndroid;
  mopub.interstitialAdUnitIos = config.interstitialAdUnitIos;
  mopub.rvAdUnitAndroid = config.rvAdUnitAndroid;
  mopub.rvAdUnitIos = config.rvAdUnitIos;
  mopub.rvReward = config.rvReward;
  mopub.interstitialWaitSeconds = config.interstitialWaitSeconds;
  mopub.network = network;
  refs.mopub = &mopub;
  obj->SetActive(true);
  return refs;
}

}  // namespace qf
