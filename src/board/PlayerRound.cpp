// The start of a round: theme, record to beat, combo words, and then the tutorial, the saved
// round (with its gauge, preview and game overs) or a fresh board; and the scripted first round.
// Storing the round is PlayerSave.cpp's.
#include "board/Player.h"
#include "board/PowerPool.h"
#include "board/SaveProcess.h"
#include "core/Gravity.h"
#include "data/MasterManager.h"
#include "data/RegistryCalls.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "board/ShapeHelper.h"
#include "board/Shape.h"
#include "board/TimerManager.h"
#include "board/TutorialClick.h"
#include "data/SceneContract.h"

namespace qf {

namespace {

// The scripted first round: fifteen prepared rows, entering in this order.
const std::vector<std::vector<int>> kTutorialRows = {
    {1, 0, 0, 0, 2, 0, 1}, {1, 0, 0, 3, 1, 1}, {4, 1, 0, 2},       {0, 3, 2, 1, 0}, {3, 4, 0},
    {4, 1, 2, 0},          {4, 3, 0},          {1, 0, 3, 1, 1, 1}, {3, 0, 3, 1},    {1, 1, 0, 4, 1},
    {3, 1, 0, 3},          {1, 0, 4, 1, 1},    {0, 1, 3, 3},       {3, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 4}};

// Hints per step: the hand's y, start x, end x, direction (1 leftward) and step per tick.
const std::vector<std::vector<int>> kTutorialTips = {{-230, 120, -310, 1, 20}, {-320, 270, 360, 0, 7},
                                                     {-565, -70, -300, 1, 10}, {-450, 190, 360, 0, 13},
                                                     {-450, -380, -100, 0, 13}, {-565, 260, 30, 1, 10}};

// Height divided by width from which a screen counts as tall: 1920 / 1080 just reaches it.
constexpr float kTallScreen = 1.7777778f;

}  // namespace

void Player::Start() {
  ChooseTheme();
  RoundStart();
}

void Player::ChooseTheme() {
  // Besides keeping the current theme, this guards the clamp below, where size() - 1 would wrap
  // around for an empty list.
  if (blockThemeRepo.empty()) return;
  std::size_t index = 0;
  switch (CurrentMode()) {
    case Mode::Classic: index = 0; break;
    case Mode::Move: index = 1; break;
    case Mode::Rush: index = 2; break;
  }
  // A mode without a theme of its own takes the last one: with a single theme, Rush's index 2
  // becomes 0.
  blockTheme = blockThemeRepo[std::min(index, blockThemeRepo.size() - 1)];
}

// Each mode has its own record. Without an inventory the previous value stays.
void Player::SetOldRecord() {
  const Inventory* inv = MasterManager::Inventory();
  if (!inv) return;
  switch (CurrentMode()) {
    case Mode::Classic: _oldRecord = inv->bestScore; break;
    case Mode::Rush: _oldRecord = inv->bestScoreR; break;
    case Mode::Move: _oldRecord = inv->bestScoreM; break;
  }
}

void Player::RoundStart() {
  SetOldRecord();
  comboCount = 0;
  shapeCount = 0;
  FillComboTexts();

  SaveProcess saved;
  if (const Settings* settings = MasterManager::Settings()) {
    auto progress = settings->GetProgress<SaveProcess>();
    if (progress.ok()) {
      saved = progress.value();
    } else {
      // A damaged save must never strand the player: start fresh and say why, once.
      engine().log().Error("saved round is damaged, starting a fresh board: " + progress.error());
    }
  }

  const Inventory* inv = MasterManager::Inventory();
  if (inv && inv->bestScore == 0) {
    isNeedtutorial = true;
    Tutorial();
  } else if (saved.HoldsRound() && (CurrentMode() == Mode::Classic || saved.totalscore > 0)) {
    // A Classic round that has not scored yet is kept for Classic alone: Rush and Move take
    // over only a board with points, and otherwise deal their own.
    RebuildSavedRound(saved);
  } else {
    NPlayGame();
  }

  if (uiControlloer) {
    uiControlloer->UpdateScore(totalscore);
    uiControlloer->UpdateLevel(level);
    uiControlloer->UpdateWeight(level);
  }
  if (Inventory* inventory = MasterManager::Inventory()) inventory->PlayClassicCount();
  if (MySoundManager* s = MasterManager::MySoundManager()) s->PlaySound(sound::kRoundStart);
  if (shapeHelper) shapeHelper->RecoverColor(0.1f);
  if (CurrentMode() == Mode::Rush && _timerManager) _timerManager->Count();
}

// nexrow is drawn before the default rows are requested, where Tutorial fills it by hand instead.
void Player::NPlayGame() {
  MinRows = 3;
  gennextrow();
  createDefaultLine();
}

void Player::RebuildSavedRound(const SaveProcess& saved) {
  mapdict = saved.mapdict;
  baselevelscore = saved.baselevelscore;
  totalscore = saved.totalscore;
  level = saved.level;
  gameOverCount = saved.gameOverCount;
  paidScore = saved.paidScore;
  // A Rush or Move round played on the stored Classic board starts with that round's points;
  // they are the Classic round's to pay when it ends, so this round pays only its own.
  if (CurrentMode() != Mode::Classic) paidScore = inheritedScore = saved.totalscore;
  if (powerPool) powerPool->Restore(saved.power);
  for (const auto& [key, list] : mapdict.entries()) {
    const float y = static_cast<float>(std::stoi(key));
    GameObject* row = NewRow();
    // Named now as a settling step would name it: the gauge's clearing finds its rows by name,
    // and a resumed round may clear before its first move.
    row->SetName(key);
    row->SetLocalPosition({0, y, 0});
    for (const Blockinfo& rec : list) {
      const auto color = ShapeColorFromName(rec.color);
      const auto place = [&](GameObject* block) {
        block->SetActive(true);
        block->SetPosition({static_cast<float>(rec.blockx), y, 0});
      };
      if (color == ShapeColor::Flash) {
        place(engine().Instantiate(*blockTheme.flashBlock[static_cast<std::size_t>(rec.lenth - 1)], row));
        continue;
      }
      for (GameObject* tmpl : blockTheme.BlocksOfLength(rec.lenth)) {
        const Shape* s = tmpl->GetComponent<Shape>();
        if (!s || ShapeColorName(s->color) != rec.color) continue;
        GameObject* block = engine().Instantiate(*tmpl, row);
        if (rec.gitfactive)
          if (GameObject* gift = block->FindChild("gift")) gift->SetActive(true);
        place(block);
      }
    }
    row->SetParent(map, true);
  }
  if (saved.hasNexrow)
    nexrow = saved.nexrow;
  else
    gennextrow();
  displaynexrowtops();
  // A round stored mid-turn (the window closed between a drop and its fall) holds blocks over
  // nothing: the interrupted turn's falls and clears finish first, without a new row, as a turn
  // the player did not start.
  core::GravityBoard board = core::GravityBoard::FromMapDict(mapdict);
  board.BlockReferer();
  if (board.FallingCount() > 0) playgame(false);
}

void Player::Tutorial() {
  const int w = engine().screenWidth();
  const int h = engine().screenHeight();
  const bool tall = w > 0 && static_cast<float>(h) / static_cast<float>(w) >= kTallScreen;
  const int dy = tall ? -120 : 0;
  const int dx = tall ? 35 : 0;
  Tutotialtips = kTutorialTips;
  for (auto& tip : Tutotialtips) {
    tip[0] += dy;
    tip[1] += dx;
    tip[2] += dx;
  }
  if (TutorialShade) {
    if (GameObject* layer = TutorialShade->parent()) {
      layer->SetActive(true);
      if (GameObject* hand = layer->FindChild("Click"))
        if (auto* rt = hand->GetComponent<RectTransform>()) rt->anchoredPosition = {-310, -250};
    }
    if (auto* rt = TutorialShade->GetComponent<RectTransform>()) {
      if (tall) {
        rt->anchoredPosition = {0, -460};
        rt->sizeDelta = {4000, 800};
        engine().tweens().Play(tween::Scale(*TutorialShade, {1, 1, 1}, 1.0));
      } else {
        TutorialShade->SetLocalScale({1, 0.84f, 1});
        rt->anchoredPosition = {0, -375};
        rt->sizeDelta = {4000, 760};
      }
    }
  }
  tutorialRound = true;
  if (uiControlloer) uiControlloer->UpdatePropIndicators();
  Tutorialrows = kTutorialRows;
  MinRows = 5;
  nexrow = {0, 0, 0, 0, 0, 1, 0, 0};
  createDefaultLine();
}

void Player::DisplayTutorialTips() {
  if (!TutorialShade || !TutorialShade->parent()) return;
  // Steps count from 1 and the table from 0, so step 1 reads entry 0. Step 0 and steps past the
  // last hint show nothing.
  if (guidsteps < 1 || guidsteps > static_cast<int>(Tutotialtips.size())) return;
  GameObject* hand = TutorialShade->parent()->FindChild("Click");
  if (!hand) return;
  const auto& e = Tutotialtips[static_cast<std::size_t>(guidsteps - 1)];
  hand->SetActive(true);
  if (auto* rt = hand->GetComponent<RectTransform>())
    rt->anchoredPosition = {static_cast<float>(e[1]), static_cast<float>(e[0])};
  if (auto* click = hand->GetComponent<TutorialClick>()) {
    click->startxpoint = static_cast<float>(e[1]);
    click->endxpoint = static_cast<float>(e[2]);
    click->leftmove = e[3] == 1;
    click->movepiex = static_cast<float>(e[4]);
  }
}

// Called once per finished step, as each call advances guidsteps. The hand is hidden until
// DisplayTutorialTips shows it for the next step.
void Player::DisAppearTtorial() {
  guidsteps += 1;
  GameObject* layer = TutorialShade ? TutorialShade->parent() : nullptr;
  if (layer)
    if (GameObject* hand = layer->FindChild("Click")) hand->SetActive(false);
  // Six hints cover steps 1 to 6, so reaching 7 ends the tutorial. Clearing the flag makes
  // gennextrow draw random rows again, while MinRows drops to 3 only after the shade's one-second
  // tween.
  if (guidsteps != 7) return;
  isNeedtutorial = false;
  if (TutorialShade)
    engine().tweens().Play(tween::Scale(*TutorialShade, {1, 5, 1}, 1.0)).OnComplete([this] { MinRows = 3; });
  if (layer)
    if (GameObject* text = layer->FindChild("text")) text->SetActive(false);
}

void Player::DisAppearTtorialCav() { MinRows = 3; }

}  // namespace qf
