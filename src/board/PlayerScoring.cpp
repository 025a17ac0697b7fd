// Clearing full rows, scoring them, dropping the rows above, levels, and the Flash block blast.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "board/Marks.h"
#include "board/MoveManager.h"
#include "board/Player.h"
#include "board/PowerPool.h"
#include "board/PropVisuals.h"
#include "board/Shape.h"
#include "board/TimerManager.h"
#include "core/Blast.h"
#include "core/Scoring.h"
#include "data/MasterManager.h"
#include "data/RegistryCalls.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"

namespace qf {

namespace {

// Runs clearing as a repeating chain. calrowscore moves full and empty rows from map to
// needDestoryline, scores the full ones and starts destorylines, which lowers the remaining rows
// by the number of cleared rows beneath them. When they have landed, FinishClear destroys the
// cleared rows and calls calrowscore again, since the drop may be followed by further clears.
// cancelLine keeps growing along the chain and drives combo texts and sounds, while the count
// inside calrowscore covers a single pass. Flash blocks found in a full row are blasted and scored
// before that row's own points.
constexpr const char* kComboLabels[] = {"Combo",        "Wonderful",  "Amazing",  "Unbelievable",    "Serious",
                                        "Excellent",    "gorgeous",   "Fantastic", "Perfect",        "intelligent",
                                        "marvelous",    "bravo",      "outstanding", "incomparable", "ComplimentWordUp",
                                        "Bug",          "ReportBug",  "JoinUs"};

}  // namespace

void Player::FillComboTexts() {
  combotexts.clear();
  const TextRepo* texts = MasterManager::TextRepo();
  for (int counter = 2; counter <= 19; ++counter) {
    // The table starts at a combo of 2, so 2 reads entry 0 and 19 reads entry 17, the last of the
    // eighteen labels.
    const char* label = kComboLabels[counter - 2];
    combotexts[std::to_string(counter)] = texts ? texts->GetTextByLabel(label) : "unset";
  }
}

std::string Player::Getcombotexts(int ca) const {
  // From 20 on, every combo shares the text that 19 has. Below 2 there is no entry and the result
  // is an empty string.
  if (ca >= 20) {
    const TextRepo* texts = MasterManager::TextRepo();
    return texts ? texts->GetTextByLabel("JoinUs") : "unset";
  }
  auto it = combotexts.find(std::to_string(ca));
  return it == combotexts.end() ? std::string() : it->second;
}

void Player::PlayCombleSoundEffects() {
  if (cancelLine < 2) return;
  // A combo of 2 plays sound 0 and one of 10 plays sound 8; from 11 on it stays at sound 9.
  const int index = cancelLine >= 11 ? 9 : cancelLine - 2;
  PlaySound(sound::kCombo[static_cast<std::size_t>(index)]);
}

bool Player::calrowscore() {
  int c = 0;
  GameObject* effectsParent = map->parent();
  const std::vector<GameObject*> rows = Rows();
  // Walks a snapshot, because rows leave map inside the loop. Removing them from the live child
  // list would disturb the iteration.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    GameObject* row = *it;
    const core::RowFill fill = core::RowFillOf(SpansOf(row), lineblockwidth);
    if (fill == core::RowFill::Full) {
      cancelLine += 1;
      const float y = static_cast<float>(RowY(row));
      // A Flash block's blast takes the blocks touching it in this row; they leave with it.
      for (GameObject* b : BlocksOf(row)) {
        // Counts the blocks that stood in the row before any blast, so those taken by a Flash
        // block are included.
        shapeCount += 1;
        // An earlier blast in the same row may already have moved this block away. The parent test
        // keeps such a Flash block from going off a second time.
        if (b->GetComponent<Shape>()->color == ShapeColor::Flash && b->parent() == row) FlashDestroyBlock(b);
      }
      if (blockRowStar) {
        GameObject* star = engine().Instantiate(*blockRowStar, effectsParent);
        star->SetActive(true);
        star->SetPosition({4, y, 0});
        engine().Destroy(star, 1.0);
      }
      // The extra effect starts with the second row of the chain, whether it falls in this pass or
      // a later one.
      if (cancelLine > 1 && boomStar) {
        GameObject* boom = engine().Instantiate(*boomStar, effectsParent);
        boom->SetActive(true);
        boom->SetPosition({4, y, 0});
        engine().tweens().Play(tween::MoveY(*boom, 11.5f, 1.0));
        engine().Destroy(boom, 1.2);
      }
      // The blocks are read again, since a blast may have taken some of them out of the row.
      for (GameObject* b : BlocksOf(row)) {
        const Shape* s = b->GetComponent<Shape>();
        if (s->color == ShapeColor::Flash) continue;
        // rvdisplay lets the popup open once, even when several cleared blocks carry gifts.
        if (GiftActive(b) && !rvdisplay) {
          rvdisplay = true;
          if (uiControlloer) uiControlloer->ShowRvPopup();
        }
        if (SkeletonAnimation* a = s->Animation()) {
          a->Stop();
          a->PlayOnce(clip::kShake);
        }
      }
      // Taking the row out of map removes it from Rows() at once, while the object stays alive so
      // that destorylines can compare heights with it.
      row->SetParent(needDestoryline, true);
      ++c;
    } else if (fill == core::RowFill::Empty) {
      row->SetParent(needDestoryline, true);  // an emptied row goes like a cleared one, unscored
    }
  }

  // Needs a clear in this pass and at least two in the chain. One row cleared now and one more
  // after the drop gives "x2" on the second pass.
  if (c > 0 && cancelLine > 1) {
    if (uiControlloer) {
      uiControlloer->SetFrame(FrameState::Blue);
      // fmt rather than "x" + std::to_string: g++ 12 at -O2 warns falsely on the latter
      // (-Wrestrict), which breaks the Release build.
      uiControlloer->ShowScoreTips(Getcombotexts(cancelLine), fmt::format("x{}", cancelLine));
    }
    if (VibrationManager* v = MasterManager::VibrationManager()) v->TriggerSelection();
    PlayCombleSoundEffects();
    if (powerPool) powerPool->AddPower();
  }

  if (c > 0) {
    iscancel = true;
    PlaySound(sound::kClear);
    const Mode mode = CurrentMode();
    // Each value stays empty unless its mode is being played and its manager exists, so the
    // closing stretch is judged only by the limit that applies.
    std::optional<int> timeLeft;
    std::optional<int> leftMoves;
    if (mode == Mode::Rush && _timerManager) timeLeft = _timerManager->GetTimeLeft();
    if (mode == Mode::Move && moveManager) leftMoves = moveManager->GetLeftMoves();
    // Uses both the rows of this pass and the length of the chain. The level is read after the
    // blasts above, so a level gained there already counts.
    const core::ClearScore score =
        core::ClearPoints(basescore, c, cancelLine, level, core::IsClosingStretch(mode, timeLeft, leftMoves));
    if (uiControlloer) uiControlloer->UpdateWeight(score.weight);
    totalscore = core::AddPoints(totalscore, score.points);
    UpdateScoreAndLevel();
  }

  // Also runs when only empty rows were removed, so that their gap closes, although the method
  // then returns false.
  if (needDestoryline->childCount() > 0) StartCoroutine(destorylines(0.3f));
  return c > 0;
}

Routine Player::destorylines(float latertime) {
  co_await Wait(latertime);
  double d = 0.1;
  bool moved = false;
  // The cleared rows are only hidden, not destroyed, because their positions are still needed to
  // count how far each row drops.
  for (const auto& cleared : needDestoryline->children()) cleared->SetActive(false);
  const std::vector<GameObject*> rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    GameObject* row = *it;
    const float y = row->position().y;
    int k = 0;
    // Counts the cleared rows below this one, which is the distance it has to fall. With rows 2
    // and 4 cleared, row 5 drops by two to height 3, and row 1 stays.
    for (const auto& cleared : needDestoryline->children())
      if (cleared->position().y < y) ++k;
    if (k == 0) continue;
    SetMoving(*row, true);
    engine().tweens().Play(tween::MoveY(*row, y - static_cast<float>(k), d))
        .OnComplete([this, row] { DoFinishedDestoryLine(row); });
    // Each further row takes 0.01 s longer, so the landings follow one another: 0.1 s, 0.11 s and
    // so on.
    d += 0.01;
    moved = true;
  }
  // If no row has to fall, no tween will report back, so the clear is finished here directly.
  if (!moved) FinishClear();
}

void Player::FinishClear() {
  for (const auto& cleared : needDestoryline->children()) engine().Destroy(cleared.get());
  calrowscore();
}

void Player::DoFinishedDestoryLine(GameObject* row) {
  SetMoving(*row, false);
  for (GameObject* b : BlocksOf(row))
    if (SkeletonAnimation* a = b->GetComponent<Shape>()->Animation()) a->PlayOnce(clip::kDrop);
  // Every falling row arrives here. Its own moving mark is removed before this check, which
  // decides whether the clear may go on.
  if (checkblockpositionziszore()) FinishClear();
}

void Player::UpdateScoreAndLevel() {
  if (uiControlloer) uiControlloer->UpdateScore(totalscore);
  const core::LevelStep step = core::UpdateScoreAndLevel(totalscore, level);
  if (step.levelUp) {
    // Must run before level and the highest level are updated, because it compares both with the
    // level being left. Going up from level 2 for the first time opens prop 1, which would be
    // missed if the new level were already stored.
    UnlockProps();
    level = step.level;
    if (Inventory* inv = MasterManager::Inventory()) inv->UpdateHighestLevel(level);
    if (uiControlloer) {
      uiControlloer->UpdatePropIndicators();
      uiControlloer->UpdateLevel(level);
      uiControlloer->ShowLevelUp(fmt::format("x {}", level));
    }
    PlaySound(sound::kLevelUp);
  }
  // Runs without a level-up too, and after one it measures the progress within the new level.
  if (uiControlloer) uiControlloer->SetLevelIndicator(core::LevelProgress(totalscore, level));
}

Routine Player::TipsScore(GameObject* tips, float latertime) {
  // Keeps the id over the wait, since the tips object may be gone by then; in that case nothing
  // happens.
  const std::uint64_t id = tips->id();
  co_await Wait(latertime);
  if (GameObject* t = engine().FindById(id)) t->SetActive(false);
}

std::vector<GameObject*> Player::BlastPattern(GameObject* block) const {
  GameObject* ownRow = block->parent();
  if (!ownRow) return {block};  // a block outside any row has no neighbours to take
  const std::vector<GameObject*> rows = Rows();
  // blocks and board are filled in step, one entry per row, so the row and block indexes of a
  // target lead back to the scene object.
  std::vector<std::vector<GameObject*>> blocks;
  std::vector<core::BlastRow> board;
  blocks.reserve(rows.size());
  board.reserve(rows.size());
  for (GameObject* row : rows) {
    blocks.push_back(BlocksOf(row));
    board.push_back({RowY(row), SpansOf(row)});
  }
  const std::vector<GameObject*> own = BlocksOf(ownRow);
  const auto self = std::find(own.begin(), own.end(), block);
  // A parent that does not list the block among its Shape children offers no position to start
  // from, so the block is taken alone.
  if (self == own.end()) return {block};
  const core::BlastRow ownSpans{RowY(ownRow), SpansOf(ownRow)};
  std::vector<GameObject*> taken;
  for (const core::BlastTarget& t :
       core::BlastPattern(board, ownSpans, static_cast<int>(self - own.begin()), lineblockwidth)) {
    // Targets in the block's own row are marked with kOwnRow and looked up in own; the others
    // index the rows of the board.
    const std::vector<GameObject*>& from =
        t.row == core::BlastTarget::kOwnRow ? own : blocks[static_cast<std::size_t>(t.row)];
    taken.push_back(from[static_cast<std::size_t>(t.block)]);
  }
  return taken;
}

void Player::FlashDestroyBlock(GameObject* block) {
  PlaySound(sound::kFengHuoLun);
  gameisPlaying = true;
  int s = 0;
  // The whole pattern is worked out before the first block is moved, so removing blocks cannot
  // change who is hit.
  for (GameObject* b : BlastPattern(block)) {
    if (propVisuals) propVisuals->FlashToDirection(block, b);
    if (SkeletonAnimation* a = b->GetComponent<Shape>()->Animation()) {
      a->PlayOnce(clip::kShake);
      a->Queue(clip::kStill);
    }
    b->SetParent(needDescblock, true);
    engine().Destroy(b, 0.3);
    // The length can still be read, because the block is destroyed only 0.3 s later.
    s += LenOf(b);
  }
  // Scores the whole blast at the level held before this call; UpdateScoreAndLevel may raise it,
  // and the weight is shown after that.
  totalscore = core::AddPoints(totalscore, core::BlastPoints(s, level));
  UpdateScoreAndLevel();
  if (uiControlloer) uiControlloer->UpdateWeight(level);
  updategameafterdj();
}

}  // namespace qf
