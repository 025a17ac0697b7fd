/*
 * Builds the main menu in code and wires it to MainMenuManager. The canvas stays inactive while
 * components are added and their references filled, and is activated once at the end. The icon
 * buttons, mode tabs and characters call the manager, while Play goes through the navigation
 * graph, whose nodes either show a page of the pager or run the caller's function. BuildPage makes
 * one page and hands back the parts the manager drives. The callbacks hold plain pointers or
 * references to components on the canvas, so they are valid for as long as it is.
 */
#include "scenes/MenuScene.h"

#include <string>

#include "data/SceneContract.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InterfaceInput.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/PopupManager.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/UiImage.h"
#include "scenes/HudParts.h"
#include "scenes/MenuPager.h"
#include "scenes/look/BackgroundLook.h"
#include "scenes/look/ShellLooks.h"
#include "services/AuthManager.h"
#include "ui/AutoText.h"
#include "ui/CommonUtils.h"
#include "ui/LanguageApply.h"
#include "ui/LayoutHelpers.h"
#include "ui/MainMenuManager.h"

namespace qf {

namespace {

constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f}, kLeftMiddle{0, 0.5f}, kRightMiddle{1, 0.5f};
// The card leaves room above it for the task row, under the title, and below it for the tabs
// and the Play control, which stand clear of the advert banner's strip along the bottom edge
// (320 x 50 points, 150 units tall on the canvas).
constexpr float kCardW = 860, kCardH = 860;
// Measured from the canvas centre, upwards. The card, 860 tall, therefore reaches from 385 above
// the centre to 475 below it.
constexpr float kCardY = -45;
constexpr float kBannerClearance = 150 + 30;
constexpr float kPlayY = kBannerClearance + 75;  // the Play pill's centre, 150 tall
// From the bottom edge, the Play pill is centred at 255 and covers 180 to 330, and the tabs are
// centred at 405 and cover 345 to 465. That leaves 30 units above the banner and 15 between the
// pill and the tabs.
constexpr float kTabsY = kPlayY + 150;           // the tabs' centre, 120 tall

// Makes a round button in the canvas's top left corner. The position is the button's centre, so
// the three in the top band, 144 apart and 124 wide, stand with gaps of 20.
Button& IconButton(GameObject& parent, const char* name, Symbol symbol, Vec2 position, const HudPalette& pal) {
  GameObject* o = HudRect(parent, name, kTopLeft, kCentre, position, {124, 124});
  auto& b = o->AddComponent<Button>();
  b.ellipse = true;
  b.color = pal.panel;
  b.outlineColor = pal.panelEdge;
  b.outlineWidth = 4;
  auto& icon = HudFill(*o, "Icon")->AddComponent<UiImage>();
  // The image's own face is transparent, so that just the symbol shows over the round button.
  icon.color = {0, 0, 0, 0};
  icon.symbol = symbol;
  icon.symbolInset = 0.24f;
  icon.symbolColor = kHudGold;
  return b;
}

// Makes one counter at the right edge and returns its number text, which the manager keeps and
// updates. With `coin` set, a gold disc is drawn and both symbol arguments are ignored, which is
// why the coin counter can pass Symbol::None.
Text& CounterPill(GameObject& parent, const char* name, float y, Symbol symbol, Color symbolColor, bool coin,
                  const HudPalette& pal) {
  // The pivot is the middle of the right side, so the pill keeps 30 units from the screen's edge
  // whatever its width. The radius of 42 is half its height and makes the ends round.
  GameObject* pill = HudRect(parent, name, kTopRight, kRightMiddle, {-30, y}, {260, 84});
  auto& face = pill->AddComponent<UiImage>();
  face.color = pal.panel;
  face.radius = 42;
  face.outlineColor = pal.panelEdge;
  face.outlineWidth = 3;
  GameObject* icon = HudRect(*pill, "Icon", kLeftMiddle, kLeftMiddle, {12, 0}, {60, 60});
  auto& img = icon->AddComponent<UiImage>();
  if (coin) {
    img.color = kHudGold;
    img.ellipse = true;
    img.outlineColor = Color{0.8f, 0.55f, 0.1f, 1};
    img.outlineWidth = 6;
  } else {
    img.color = {0, 0, 0, 0};
    img.symbol = symbol;
    img.symbolColor = symbolColor;
    img.symbolInset = 0.06f;
  }
  GameObject* count = HudFill(*pill, "Text");
  auto* rt = count->GetComponent<RectTransform>();
  // The number starts 80 units in, past the icon that ends at 12 + 60 = 72. With 24 kept free at
  // the right, 156 of the pill's 260 units are left for the digits.
  rt->SetOffsetMin({80, 0});
  rt->SetOffsetMax({-24, 0});
  Text& t = HudText(*count, 40, kHudWhite, TextAlign::Right, true);
  t.text = "0";
  return t;
}

// What BuildPage returns for the manager to drive. The pointers are borrowed from the scene, and
// both lock fields stay null on the Classic page, which has no cover.
struct ModePage {
  Text* best = nullptr;
  SkeletonAnimation* character = nullptr;
  GameObject* lock = nullptr;
  Animator* lockAnim = nullptr;
};

// Sets up the lock cover's animation. Shake lasts 0.8 seconds and then falls back to Idle by
// itself, while Open is given no state to return to.
Animator& LockAnimator(GameObject& lock) {
  auto& a = lock.AddComponent<Animator>();
  a.AddState("Idle", "idle");
  a.AddTimedState("Shake", "shake", 0.8, "Idle");
  a.AddState("Open", "open");
  a.SetDefaultState("Idle");
  a.AddTransition({"", "Shake", lockanim::kShake, "", true});
  a.AddTransition({"", "Open", lockanim::kOpen, "", true});
  return a;
}

ModePage BuildPage(GameObject& strip, Mode mode, int price, MainMenuManager& menu) {
  // The mode's number picks the title, blurb, object name, body colour and place on the strip. The
  // Mode values must therefore stay 0, 1 and 2 in the order of the tables below, and a new mode
  // needs an entry in each table.
  const int index = static_cast<int>(mode);
  const HudPalette pal = HudPaletteOf(mode);
  const ThemePalette& theme = ThemePaletteOf(LookThemeOf(mode));
  static const char* kTitles[] = {"ClassicMode", "RushMode", "MoveMode"};
  static const char* kBlurbs[] = {"ClassicBlurb", "RushBlurb", "MoveBlurb"};
  static const char* kNames[] = {"Classic Page", "Rush Page", "Move Page"};
  static const Color kBodies[] = {Hex("#0072B2"), Hex("#D55E00"), Hex("#009E73")};

  // The pages stand 1080 apart, at 0, 1080 and 2160 on the strip. A card is 860 wide, so 220 units
  // lie empty between neighbours.
  GameObject* card = HudRect(strip, kNames[index], kCentre, kCentre,
                             {MenuPager::kPageWidth * static_cast<float>(index), 0}, {kCardW, kCardH});
  auto& face = card->AddComponent<UiImage>();
  face.gradient = true;
  face.color = Mix(theme.bgTop, theme.frame, 0.25f);
  face.color2 = theme.bgBottom;
  face.radius = 56;
  face.outlineColor = pal.panelEdge;
  face.outlineWidth = 6;

  // The card's parts are placed by hand, measured down from its top edge: title 50 to 150,
  // character 160 to 580, best score 610 to 680, blurb 690 to 820, in a height of 860. Making one
  // taller means moving those below it.
  GameObject* title = HudRect(*card, "Title", {0.5f, 1}, {0.5f, 1}, {0, -50}, {kCardW - 80, 100});
  HudText(*title, 80, kHudGold, TextAlign::Center, true).shadowColor = kHudShadow;
  title->AddComponent<AutoText>().label = kTitles[index];

  GameObject* who = HudRect(*card, "ClickNezha", {0.5f, 1}, {0.5f, 1}, {0, -160}, {520, 420});
  auto& tap = who->AddComponent<Button>();
  tap.color = {0, 0, 0, 0};
  tap.onClick = [&menu] { menu.ClickNezha(); };
  auto& skeleton = who->AddComponent<SkeletonAnimation>();
  skeleton.AddClip({"interactive", 3.5, 1});
  skeleton.AddClip({"normal", 2.0, 0});
  skeleton.Play("normal");
  auto& look = who->AddComponent<MenuCharacterLook>();
  look.theme = LookThemeOf(mode);
  look.body = kBodies[index];
  look.skeleton = &skeleton;

  GameObject* best = HudRect(*card, "Best", {0.5f, 1}, {0.5f, 1}, {0, -610}, {kCardW - 80, 70});
  Text& bestText = HudText(*best, 52, kHudWhite, TextAlign::Center, true);

  GameObject* blurb = HudRect(*card, "Blurb", {0.5f, 1}, {0.5f, 1}, {0, -690}, {kCardW - 100, 130});
  HudText(*blurb, 40, pal.soft, TextAlign::Center, false);
  blurb->AddComponent<AutoText>().label = kBlurbs[index];

  ModePage page{&bestText, &skeleton, nullptr, nullptr};
  // Classic gets no cover, so its `price` argument is not read and its lock fields remain null.
  if (mode != Mode::Classic) {
    // The cover is a child of the card, so it slides along with its page.
    GameObject* lock = HudFill(*card, mode == Mode::Rush ? "rushLock" : "moveLock");
    page.lockAnim = &LockAnimator(*lock);
    lock->AddComponent<LockCoverLook>().animator = page.lockAnim;
    GameObject* priceRow = HudRect(*lock, "Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {520, 100});
    GameObject* coin = HudRect(*priceRow, "Coin", kLeftMiddle, kLeftMiddle, {40, 0}, {70, 70});
    auto& c = coin->AddComponent<UiImage>();
    c.color = kHudGold;
    c.ellipse = true;
    c.outlineColor = Color{0.8f, 0.55f, 0.1f, 1};
    c.outlineWidth = 7;
    // The price is written as text at this point, from the same config value that BuildMenuScene
    // gives the manager. The two have to stay equal, or the cover would show a different price
    // from the one the manager holds.
    HudText(*HudSpan(*priceRow, "Amount", {0.28f, 0}, {1, 1}), 64, kHudGold, TextAlign::Left, true).text =
        std::to_string(price);
    // Between the padlock and the price: the best score and the blurb still show through the
    // veil below them.
    GameObject* hint = HudRect(*lock, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardW - 100, 70});
    HudText(*hint, 38, kHudWhite, TextAlign::Center, false);
    hint->AddComponent<AutoText>().label = "TapToUnlock";
    page.lock = lock;
  }
  return page;
}

}  // namespace

MenuSceneRefs BuildMenuScene(Engine& engine, const ShellConfig& config, UrlOpener* links, GameService* games,
                             std::function<void()> play) {
  Scene& scene = engine.LoadScene(kMenuSceneName);
  const HudPalette pal = HudPaletteOf(Mode::Classic);
  MenuSceneRefs refs;

  GameObject* camera = scene.CreateObject("Main Camera");
  camera->AddComponent<Camera>();
  auto& background = camera->AddComponent<BackgroundLook>();

  GameObject* canvas = scene.CreateObject(canvas::kMainMenu);
  canvas->SetActive(false);  // woken whole once its references are set
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<CanvasSmartScale>();
  canvas->AddComponent<PopupManager>();
  auto& menu = canvas->AddComponent<MainMenuManager>();
  auto& language = canvas->AddComponent<LanguageApply>();
  auto& languagePopup = canvas->AddComponent<LanguagePopup>();
  auto& utils = canvas->AddComponent<CommonUtils>();
  // `links` and `games` are passed on as raw pointers, so the caller has to keep both objects
  // alive while the menu is up.
  utils.links = links;
  utils.supportEmail = config.supportEmail;
  utils.marketUrl = config.marketUrl;
  utils.privacyUrl = config.privacyUrl;
  menu.rushPrice = config.rushPrice;
  menu.movePrice = config.movePrice;
  refs.menu = &menu;
  refs.canvas = canvas;
  (void)language;
  (void)languagePopup;

  auto& graph = canvas->CreateChild(node::kMenuGraph)->AddComponent<NavigationGraph>();
  graph.graphName = node::kMenuGraph;
  menu.myController = &graph;
  refs.graph = &graph;

  // Top band: settings, store and leaderboard at the left, diamonds and coins at the right.
  IconButton(*canvas, "OpenSettings", Symbol::Wheel, {100, -100}, pal).onClick = [&menu] { menu.OpenSettings(); };
  IconButton(*canvas, "OpenStore", Symbol::Gift, {244, -100}, pal).onClick = [&menu] { menu.OpenStore(); };
  IconButton(*canvas, "ShowLeaderBoard", Symbol::Star, {388, -100}, pal).onClick = [&menu] { menu.ShowLeaderBoard(); };
  menu.diamondText = &CounterPill(*canvas, "Diamonds", -100, Symbol::Diamond, Color{0.37f, 0.84f, 1.f, 1}, false, pal);
  menu.coinText = &CounterPill(*canvas, "Coins", -200, Symbol::None, kHudGold, true, pal);

  GameObject* title = HudRect(*canvas, "Title", {0.5f, 1}, kCentre, {0, -312}, {640, 200});
  title->AddComponent<TitleLook>();

  // The task buttons' row, above the mode card: one pill per current task.
  GameObject* tasks = HudRect(*canvas, "TaskButtons", {0.5f, 1}, kCentre, {0, -495}, {1000, 130});
  tasks->AddComponent<StackLayout>().spacing = 24;
  menu.taskParent = tasks;
  // The row starts empty. The template lives outside the scene, and the manager gets it together
  // with the parent to put the copies under.
  menu.taskButtonTemplate = BuildTaskButtonTemplate(scene, pal);
  // Sign-in and the boards; the menu finds it at start.
  if (games) {
    GameObject* auth = canvas->CreateChild("AuthManager");
    auth->AddComponent<AuthManager>().games = games;
  }

  // The three pages on one strip that slides; only the middle of the screen shows one page.
  GameObject* strip = HudRect(*canvas, "Pages", kCentre, kCentre, {0, kCardY}, {kCardW, kCardH});
  auto& pager = canvas->AddComponent<MenuPager>();
  pager.strip = strip->GetComponent<RectTransform>();
  pager.background = &background;
  refs.pager = &pager;
  const ModePage classic = BuildPage(*strip, Mode::Classic, 0, menu);
  const ModePage rush = BuildPage(*strip, Mode::Rush, config.rushPrice, menu);
  const ModePage move = BuildPage(*strip, Mode::Move, config.movePrice, menu);
  // The same order as the pages and the Mode values: Classic, Rush, Move.
  menu.characterAnims = {classic.character, rush.character, move.character};
  menu.bestScoreText = classic.best;
  menu.bestScoreRText = rush.best;
  menu.bestScoreMText = move.best;
  // The manager has lock fields for Rush and Move here and none for Classic, whose page returned
  // null for both.
  menu.rushLock = rush.lock;
  menu.moveLock = move.lock;
  menu.rushAnim = rush.lockAnim;
  menu.moveAnim = move.lockAnim;

  // The mode tabs under the card, then the Play control.
  static const char* kTabNames[] = {"SetClassicMode", "SetRushMode", "SetMoveMode"};
  static const char* kTabLabels[] = {"ClassicMode", "RushMode", "MoveMode"};
  // The tabs are centred at -300, 0 and 300, each 270 wide, so they stand 30 apart. A tab's index
  // in pager.tabs is the page number that Show takes.
  for (int i = 0; i < 3; ++i) {
    GameObject* o = HudRect(*canvas, kTabNames[i], {0.5f, 0}, kCentre, {-300.f + 300.f * static_cast<float>(i), kTabsY},
                            {270, 120});
    auto& b = o->AddComponent<Button>();
    b.radius = 60;
    b.color = pal.deep;
    b.outlineColor = kHudAccent;
    b.outlineWidth = 4;
    GameObject* caption = HudFill(*o, "Caption");
    HudText(*caption, 40, kHudWhite, TextAlign::Center, true);
    caption->AddComponent<AutoText>().label = kTabLabels[i];
    pager.tabs[static_cast<std::size_t>(i)] = &b;
  }
  // The tabs call the manager and not the pager. The pager's Show is reached from the graph nodes
  // added below.
  pager.tabs[0]->onClick = [&menu] { menu.SetClassicMode(); };
  pager.tabs[1]->onClick = [&menu] { menu.SetRushMode(); };
  pager.tabs[2]->onClick = [&menu] { menu.SetMoveMode(); };

  GameObject* playObj = HudRect(*canvas, node::kPlay, {0.5f, 0}, kCentre, {0, kPlayY}, {560, 150});
  auto& playButton = playObj->AddComponent<Button>();
  playButton.radius = 75;
  GameObject* playCaption = HudFill(*playObj, "Caption");
  HudText(*playCaption, 72, kHudInk, TextAlign::Center, true);
  playCaption->AddComponent<AutoText>().label = "Play";
  pager.play = &playButton;
  NavigationGraph* g = &graph;
  playButton.onClick = [g] { g->GoTo(node::kPlay); };

  MenuPager* p = &pager;
  // The nodes are added while the canvas is still inactive, so that a component that goes to one
  // of them on waking will find it.
  graph.AddNode(node::kClassicUi, [p] { p->Show(0); });
  graph.AddNode(node::kRushUi, [p] { p->Show(1); });
  graph.AddNode(node::kMoveUi, [p] { p->Show(2); });
  // `play` is moved into the graph here and must not be used further down. The Play button reaches
  // it through the node's name, so any other way to the node starts the round as well.
  graph.AddNode(node::kPlay, std::move(play));

  BuildMenuPopups(*canvas, config, pal);
  // The gift button's store page, the same page the game screen sends the player to.
  MainMenuManager* m = &menu;
  // The store page knows nothing of the manager: it gets a function that takes the amount of
  // diamonds and passes it on.
  BuildStorePage(*canvas, pal, [m](int amount) { m->RewordDiamond(amount); });
  BuildTaskPopup(*canvas, scene, pal);
  BuildGameServiceScreens(*canvas, pal, games);
  InstallInterfaceInput(engine);
  canvas->SetActive(true);
  return refs;
}

}  // namespace qf
