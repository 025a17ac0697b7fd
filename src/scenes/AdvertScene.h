#pragma once
// The advert component of the game scene and, unless a network is handed in, the offline house
// network under it, whose pages are drawn on the game screen's canvas.
#include "services/AdvertConfig.h"

namespace qf {

class AdvertNetwork;
class GameObject;
class MopubHelper;
class OfflineAdvertNetwork;
class Scene;

struct AdvertRefs {
  MopubHelper* mopub = nullptr;
  OfflineAdvertNetwork* offline = nullptr;  // null when another network was handed in
};

AdvertRefs BuildAdverts(Scene& scene, GameObject* canvas, const AdvertConfig& config, AdvertNetwork* network);

}  // namespace qf
