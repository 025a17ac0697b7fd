// The end of a round, resurrection, and the power gauge's clearing of the whole board.
#include <charconv>

#include "board/MoveManager.h"
#include "board/Player.h"
#include "board/ShapeHelper.h"
#include "core/Resurrection.h"
#include "core/Saturate.h"
#include "core/Scoring.h"
#include "data/MasterManager.h"
#include "engine/Engine.h"

namespace qf {

namespace {
// Rows carry their y as their name from the last rebuild; a row that has none yet counts by
// where it stands.
int RowNumber(const GameObject* row) {
  int v = 0;
  const std::string& n = row->name();
  // The whole name must be a number: "7" gives 7, while an empty name or one with trailing text
  // falls through to the rounded height. from_chars reports failure without throwing.
  auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
  if (ec == std::errc() && p == n.data() + n.size()) return v;
  return RoundHalfEven(row->position().y);
}
}  // namespace

bool Player::GameisOver() {
  if (core::StackAtTop(rowCount())) {
    if (uiControlloer) uiControlloer->SetFrame(FrameState::Normal);
    // A stored count comes back as it was written, however large a damaged store made it.
    gameOverCount = core::SaturatingAdd(gameOverCount, 1);
    return true;
  }
  const bool red = uiControlloer && uiControlloer->IsFrameRed();
  if (rowCount() == 9 && !red) {
    if (uiControlloer) uiControlloer->SetFrame(FrameState::Red);
  } else if (red) {
    if (uiControlloer) uiControlloer->SetFrame(FrameState::Normal);
  }
  const Settings* s = MasterManager::Settings();
  if (s && s->mode == Mode::Move && moveManager) return moveManager->IsReachedLimit();
  return false;
}

void Player::EatAllBlock() {
  if (uiControlloer) uiControlloer->MouseBite();
  for (GameObject* row : Rows()) {
    const int r = RowNumber(row);
    // The duration grows towards the bottom: row 9 takes 0.15 s and row 0 takes 1.5 s, so the
    // upper rows vanish first. The fade of 1.5 s lasts as long as the slowest row.
    engine().tweens().Play(tween::MoveY(*row, 8.5f, (10 - r) * 0.15))
        .OnComplete([this, row] { GameisOverDistoryBlock(row); });
    if (shapeHelper) shapeHelper->SetTransparent(1.5f);
  }
}

void Player::GameisOverDistoryBlock(GameObject* row) { engine().Destroy(row); }

void Player::EndGame() {
  isGameOver = true;
  EatAllBlock();
  PayRoundEnd();
  CommitTurn();
  if (uiControlloer) uiControlloer->StartGameOverUi();
}

void Player::reActiveGame() {
  if (uiControlloer) uiControlloer->CloseMouse();
  MinRows = core::kResurrectMinRows;
  baselevelscore = core::kResurrectDifficulty;
  isGameOver = false;
  if (shapeHelper) shapeHelper->RecoverColor(0.1f);
  createDefaultLine();
}

void Player::Boom() {
  OpenTurn();
  const int n = rowCount();
  for (int k = 0; k < n; ++k)
    if (GameObject* row = map->FindChild(std::to_string(k))) row->SetParent(needDestoryline, true);
  int cells = 0;
  for (int i = 0; i < n; ++i) {
    const int r = n - 1 - i;
    GameObject* row = needDestoryline->FindChild(std::to_string(r));
    if (!row) continue;
    for (GameObject* b : BlocksOf(row)) cells += LenOf(b);
    if (blockRowStar) {
      GameObject* star = engine().Instantiate(*blockRowStar, map->parent());
      star->SetActive(true);
      star->SetPosition({4, static_cast<float>(r), 0});
      engine().Destroy(star, i * 0.1);
    }
    engine().Destroy(row, (i + 1) * 0.1);
  }
  // Stops at the top of the 32-bit range like every other scoring, instead of overflowing there.
  totalscore = core::AddPoints(totalscore, core::BlastPoints(cells, level));
  UpdateScoreAndLevel();
  if (uiControlloer) uiControlloer->UpdateWeight(level);
  isGameOver = false;
  MinRows = 3;
  StartCoroutine(createAfterBoomtLine(static_cast<float>(n) * 0.1f));
}

Routine Player::createAfterBoomtLine(float latertime) {
  co_await Wait(latertime);
  // lastrowgenerator lifts the rows on the board and returns the new one unattached. It joins map
  // here, before the board is settled.
  lastrowgenerator(nexrow)->SetParent(map, true);
  SettlingStep();
}

}  // namespace qf
