/*
 * Assembles the start scene in code: a camera with a backdrop, then a canvas holding a title, a
 * spinner and a line of text. The controller is added after those parts because it takes pointers
 * to the spinner and the text, along with its timings from the config. The canvas stays inactive
 * until the last field is filled, and the caller gets back a reference to the component on that
 * canvas.
 */
#include "scenes/StartScene.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "scenes/HudParts.h"
#include "scenes/look/BackgroundLook.h"
#include "scenes/look/ShellLooks.h"
#include "ui/LayoutHelpers.h"
#include "ui/StartLoadControler.h"

namespace qf {

StartLoadControler& BuildStartScene(Engine& engine, const ShellConfig& config, std::function<void()> loadMenu) {
  Scene& scene = engine.LoadScene(kStartSceneName);
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->AddComponent<Camera>();
  camera->AddComponent<BackgroundLook>().theme = LookTheme::Classic;

  GameObject* canvas = scene.CreateObject("Start Canvas");
  // Built switched off so that the controller wakes with its fields set.
  canvas->SetActive(false);
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<CanvasSmartScale>();

  GameObject* title = HudRect(*canvas, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 180}, {860, 330});
  title->AddComponent<TitleLook>();

  GameObject* spinner = HudRect(*canvas, "Spinner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -170}, {150, 150});
  spinner->AddComponent<SpinnerLook>().color = Color{1.f, 0.827f, 0.306f, 1};

  // Left-aligned from a fixed point, so the word stays put while its dots come and go.
  GameObject* loading = HudRect(*canvas, "Loading", {0.5f, 0.5f}, {0, 0.5f}, {-150, -320}, {400, 70});
  Text& text = HudText(*loading, 48, kHudWhite, TextAlign::Left, true);

  auto& controller = canvas->AddComponent<StartLoadControler>();
  controller.spinnerImage = spinner;
  // A plain pointer into a child of the same canvas, so that child must stay alive while the
  // controller uses it.
  controller.loadingText = &text;
  controller.timeStep = static_cast<float>(config.timeStep);
  controller.onStepAngle = static_cast<float>(config.onStepAngle);
  controller.loadingTextInterval = static_cast<float>(config.loadingTextInterval);
  controller.waitSecs = static_cast<float>(config.waitSecs);
  // The callback now belongs to the controller; whatever it captures by reference has to outlive
  // it.
  controller.sceneLoader = std::move(loadMenu);
  canvas->SetActive(true);
  return controller;
}

}  // namespace qf
