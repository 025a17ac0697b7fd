#pragma once
// What the game screen carries of the shell: the pause panel with its switches, the rating
// popup and its toast, the outgoing links, the automatic rating offer and the tutorial's
// shade, hand and words.
#include "core/Mode.h"
#include "data/ShellConfig.h"
#include "scenes/GameScene.h"

namespace qf {

class UrlOpener;
class PreferenceStore;
class Scene;

// Call once, after BuildGameScene.
void BuildGameShell(const GameSceneRefs& refs, Scene& scene, Mode mode, const ShellConfig& config, UrlOpener* links,
                    PreferenceStore* prefs);

}  // namespace qf
