// The game service's screens on the menu: the sign-in question and the leaderboard view.
#include "data/SceneContract.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiImage.h"
#include "platform/GameService.h"
#include "scenes/HudCard.h"
#include "scenes/MenuScene.h"
#include "scenes/ShellCards.h"
#include "ui/AutoText.h"
#include "ui/GameServiceScreens.h"

namespace qf {

namespace {

constexpr float kBoardWidth = 880;
constexpr float kRowHeight = 80;
constexpr float kRowGap = 8;

// Both answers are left without click handlers. They go into buttonSlots in the order listed, so
// slot 0 is the yes and slot 1 is the not now.
Popup& BuildSignIn(GameObject& canvas, const HudPalette& pal) {
  ShellCard c = MakeShellCard(canvas, popup::kSignIn, 860, 600, pal);
  c.Caption("SignInTitle", 60, kHudGold, 110);
  c.Caption("SignInAsk", 46, kHudWhite, 170);
  c.Gap(60);
  auto buttons = c.Buttons({{"SignInYes", "SignInYes"}, {"SignInNotNow", "SignInNotNow"}}, true);
  for (Button* b : buttons) c.popup.buttonSlots.push_back(b);
  c.CloseCross();
  return c.popup;
}

// Makes one text of a table row. `from` and `to` are fractions of the row's width and height, so
// the header and the score rows line up when they are given the same pair.
Text& Cell(GameObject& row, const char* name, Vec2 from, Vec2 to, float size, TextAlign align, Color color) {
  GameObject* cell = HudSpan(row, name, from, to);
  Text& t = HudText(*cell, size, color, align, true);
  return t;
}

// Builds the leaderboard card and fills the fields of `screens` with its parts on the way. The
// label slots end up in a fixed order: the mode line at 0, then rank, score and date of each row
// (1 to 3 for the first, 4 to 6 for the second), then the empty line and last the footer. Code
// that goes by slot number depends on that order.
Popup& BuildBoard(GameObject& canvas, GameServiceScreens& screens, const HudPalette& pal) {
  const float height = 1500;
  ShellCard c = MakeShellCard(canvas, popup::kLeaderboard, kBoardWidth, height, pal);
  c.Caption("Leaderboard", 64, kHudGold, 100);
  screens.boardMode = &c.Slot(46, pal.soft, 70);
  c.Gap(10);

  // The same 60 units of margin at each side that ShellCard keeps for its own rows, which leaves
  // 760.
  const float inner = kBoardWidth - 120;
  GameObject* head = HudRect(c.card, "Header", {0.5f, 1}, {0.5f, 1}, {0, -c.cursor}, {inner, 56});
  // In a row of 760 the rank ends near 122, the score at 380, and the date runs from about 410 to
  // 737. The free strip between score and date keeps the two right-aligned columns apart.
  const Vec2 rankFrom{0, 0}, rankTo{0.16f, 1}, scoreFrom{0.16f, 0}, scoreTo{0.5f, 1}, dateFrom{0.54f, 0},
      dateTo{0.97f, 1};
  const struct {
    const char* label;
    Vec2 from, to;
    TextAlign align;
  } heads[] = {{"BoardRank", rankFrom, rankTo, TextAlign::Center},
               {"BoardScore", scoreFrom, scoreTo, TextAlign::Right},
               {"BoardDate", dateFrom, dateTo, TextAlign::Right}};
  for (const auto& h : heads) {
    Text& t = Cell(*head, h.label, h.from, h.to, 32, h.align, pal.soft);
    t.gameObject().AddComponent<AutoText>().label = h.label;
  }
  // The header was placed at the cursor by hand, which does not move it, so its height of 56 is
  // added here.
  c.Gap(56);

  GameObject* list = HudRect(c.card, "Rows", {0.5f, 1}, {0.5f, 1}, {0, -c.cursor},
                             {inner, GameServiceScreens::kBoardRows * (kRowHeight + kRowGap)});
  // Each row starts 88 units below the one before: 80 for the row and 8 for the gap. All rows are
  // made once and start inactive, so the board has to switch on those it fills.
  for (int i = 0; i < GameServiceScreens::kBoardRows; ++i) {
    GameObject* row = HudRect(*list, "Row " + std::to_string(i + 1), {0.5f, 1}, {0.5f, 1},
                              {0, -static_cast<float>(i) * (kRowHeight + kRowGap)}, {inner, kRowHeight});
    GameServiceScreens::BoardRow r;
    r.row = row;
    r.face = &row->AddComponent<UiImage>();
    r.face->color = screens.rowColor;
    r.face->radius = kRowHeight / 2;
    r.rank = &Cell(*row, "Rank", rankFrom, rankTo, 40, TextAlign::Center, kHudWhite);
    r.score = &Cell(*row, "Score", scoreFrom, scoreTo, 44, TextAlign::Right, kHudWhite);
    r.date = &Cell(*row, "Date", dateFrom, dateTo, 34, TextAlign::Right, kHudWhite);
    c.popup.labelSlots.push_back(r.rank);
    c.popup.labelSlots.push_back(r.score);
    c.popup.labelSlots.push_back(r.date);
    screens.rows.push_back(r);
    row->SetActive(false);
  }
  // The empty board's line sits where the first rows would be.
  GameObject* empty = HudRect(*list, "Empty", {0.5f, 1}, {0.5f, 1}, {0, -2 * (kRowHeight + kRowGap)}, {inner, 180});
  screens.boardEmpty = &HudText(*empty, 42, pal.soft, TextAlign::Center, true);
  c.popup.labelSlots.push_back(screens.boardEmpty);
  c.Gap(GameServiceScreens::kBoardRows * (kRowHeight + kRowGap) + 10);
  screens.boardFooter = &c.Slot(40, kHudGold, 70);
  c.Gap(20);
  Button* ok = c.Buttons({{"CloseLeaderboard", "OK"}}, true).front();
  c.popup.buttonSlots.push_back(ok);
  c.CloseCross();
  return c.popup;
}

}  // namespace

void BuildGameServiceScreens(GameObject& canvas, const HudPalette& pal, GameService* games) {
  // Only the local service is the game's to draw for; a platform's own service shows its own.
  auto* local = dynamic_cast<LocalGameService*>(games);
  // The cast also gives null when `games` is null, so with no service nothing is built.
  if (!local) return;
  GameObject* obj = canvas.CreateChild("GameServiceScreens");
  obj->SetActive(false);  // configured before it takes the service's hooks
  auto& screens = obj->AddComponent<GameServiceScreens>();
  screens.games = local;
  screens.signIn = &BuildSignIn(canvas, pal);
  screens.board = &BuildBoard(canvas, screens, pal);
  // The toast is found by name in the scene, so BuildMenuPopups, which makes it, has to run before
  // this function.
  screens.toast = FindPopup(*canvas.scene(), popup::kToast);
  obj->SetActive(true);
}

}  // namespace qf
