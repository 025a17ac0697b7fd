#pragma once
// Builds the main menu scene: diamonds and coins, the settings, store and leaderboard buttons,
// the task-button row, the three mode pages with their characters, best scores and lock
// covers, the mode tabs, the Play control and the menu's popups, driven by MainMenuManager.
#include <functional>

#include "data/ShellConfig.h"

namespace qf {

class Engine;
class GameService;
class Scene;
class UrlOpener;
class MainMenuManager;
class MenuPager;
class NavigationGraph;
class GameObject;
struct HudPalette;

inline constexpr const char* kMenuSceneName = "menu";

struct MenuSceneRefs {
  MainMenuManager* menu = nullptr;
  NavigationGraph* graph = nullptr;
  MenuPager* pager = nullptr;
  GameObject* canvas = nullptr;  // the menu's canvas, where the banner strip goes
};

// `play` starts a round of the mode the settings hold; the menu's node "Play" runs it. `games`
// is the platform's game service for sign-in and the leaderboards (null: the boards are offline).
MenuSceneRefs BuildMenuScene(Engine& engine, const ShellConfig& config, UrlOpener* links, GameService* games,
                             std::function<void()> play);

// The popups of the menu (settings, language, rating, toast, unlock tips, unlock notice).
void BuildMenuPopups(GameObject& canvas, const ShellConfig& config, const HudPalette& pal);
// The task row's button template and the popup "Task".
GameObject* BuildTaskButtonTemplate(Scene& scene, const HudPalette& pal);
void BuildTaskPopup(GameObject& canvas, Scene& scene, const HudPalette& pal);
// The sign-in question and the leaderboard view of the local game service, which they hook into
// while the menu is up; nothing for any other service.
void BuildGameServiceScreens(GameObject& canvas, const HudPalette& pal, GameService* games);

}  // namespace qf
