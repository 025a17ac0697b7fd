// Row generation: a cell pattern within the gap bounds, its runs cut into blocks, the blocks
// made from the theme's templates, and the preview of the row after it.
#include "board/Marks.h"
#include "board/Player.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "board/Shape.h"

namespace qf {

namespace {

struct TutorialMark {
  int blockIndex;
  int preparedRowsLeft;
  int mark;
};
// The scripted first round singles out one block of certain rows, by its index in the row and
// how many prepared rows are still waiting when the row is made.
constexpr TutorialMark kTutorialMarks[] = {{1, 14, 1}, {2, 11, 2}, {2, 9, 4}, {1, 7, 3}, {0, 6, 5}, {2, 4, 6}};

constexpr int kFilledFrom = 26;  // a cell is filled when its draw of 0 ... 99 is 26 or more

}  // namespace

int Player::randomNum(int mins, int maxs) {
  return SeededDraw(randomintspeed, engine().LocalNowTicks(), mins, maxs);
}

void Player::gennextrow() {
  if (isNeedtutorial && !Tutorialrows.empty()) {
    nexrow = Tutorialrows.front();
    Tutorialrows.erase(Tutorialrows.begin());
    return;
  }
  nexrow = blocktransform(createLastRow());
}

std::array<int, 8> Player::RandomCreateLine() {
  std::array<int, 8> cells{};
  for (auto& c : cells) c = randomNum(0, 100) >= kFilledFrom ? 1 : 0;
  return cells;
}

int Player::sumblock(const std::array<int, 8>& blocks) const {
  int s = 0;
  for (int b : blocks) s += b;
  return s;
}

std::array<int, 8> Player::createLastRow() {
  std::array<int, 8> cells = RandomCreateLine();
  if (baselevelscore <= 19) {
    minblankblock = 2;
    maxblankblock = 4;
  } else if (baselevelscore <= 39) {
    minblankblock = 1;
    maxblankblock = 4;
  } else if (baselevelscore <= 49) {
    minblankblock = 1;
    maxblankblock = 3;
  } else if (baselevelscore <= 59) {
    minblankblock = 1;
    maxblankblock = 2;
  } else {
    // Only one gap is allowed here. The fewest gaps must be 1 as well: a 2 left over from a
    // low difficulty would make every pattern unacceptable and the draw would never end.
    minblankblock = 1;
    maxblankblock = 1;
  }
  while (sumblock(cells) > lineblockwidth - minblankblock || sumblock(cells) < lineblockwidth - maxblankblock)
    cells = RandomCreateLine();
  return cells;
}

std::vector<int> Player::blocktransform(const std::array<int, 8>& blocks) {
  std::vector<int> row;
  std::size_t i = 0;
  while (i < blocks.size()) {
    if (blocks[i] == 0) {
      row.push_back(0);
      ++i;
      continue;
    }
    std::size_t run = 0;
    while (i + run < blocks.size() && blocks[i + run] == 1) ++run;
    for (int len : generateList(static_cast<int>(run))) row.push_back(len);
    i += run;
  }
  return row;
}

std::vector<int> Player::generateList(int blockcount) {
  std::vector<int> lengths;
  int sum = 0;
  while (sum < blockcount) {
    const int r = blockcount - sum;
    int next;
    if (r <= 3) {
      next = randomNum(1, r + 1);
    } else {
      const int b = baselevelscore / 10 * 10;
      const int d = randomNum(0, 101);
      if (d < b + 5)
        next = 4;
      else if (d < b + b / 2 + 30)
        next = 3;
      else
        next = randomNum(1, 3);
    }
    lengths.push_back(next);
    sum += next;
  }
  return lengths;
}

GameObject* Player::NewRow() { return gameObject().scene()->CreateObject(); }

GameObject* Player::lastrowgenerator(const std::vector<int>& rowblocks) {
  GameObject* row = NewRow();
  const int g = randomNum(0, 100);  // the row may carry a gift only if g <= 25
  const int preparedLeft = static_cast<int>(Tutorialrows.size());
  int c = 0;
  int i = 0;
  for (int v : rowblocks) {
    ++c;
    if (v == 0) continue;
    const int r = randomNum(0, 100);
    GameObject* block = nullptr;
    const bool normal = r >= 40 || movenotcancelblock < 2 || isNeedtutorial;
    if (normal) {
      const int t = randomNum(0, static_cast<int>(blockTheme.block1.size()));
      const auto& list = blockTheme.BlocksOfLength(v);
      block = engine().Instantiate(*list[static_cast<std::size_t>(t)], row);
      if (g <= 25 && isdisplaygift())
        if (GameObject* gift = block->FindChild("gift")) gift->SetActive(true);
    } else {
      block = engine().Instantiate(*blockTheme.flashBlock[static_cast<std::size_t>(v - 1)], row);
      movenotcancelblock = 0;
    }
    block->SetActive(true);
    block->SetLocalPosition({static_cast<float>(c - 1), 0, 0});
    if (normal && isNeedtutorial) {
      for (const auto& m : kTutorialMarks) {
        if (m.blockIndex == i && m.preparedRowsLeft == preparedLeft) {
          SetTutorialMark(*block, m.mark);
        }
      }
    }
    c += v - 1;
    ++i;
  }
  for (GameObject* existing : Rows()) {
    SetMoving(*existing, true);
    engine().tweens().Play(tween::MoveY(*existing, existing->position().y + 1.f, 0.3))
        .OnComplete([this, existing] { DoFinishedCreateLine(existing); });
  }
  gennextrow();
  displaynexrowtops();
  return row;
}

bool Player::isdisplaygift() {
  for (GameObject* row : Rows())
    for (GameObject* b : BlocksOf(row))
      if (GiftActive(b)) return false;  // at most one gift on the board
  const int d = randomNum(0, 100);
  if (rowCount() == 7 && d >= 26 && displaygift == 0) {
    displaygift = 1;
    return true;
  }
  return false;
}

void Player::displaynexrowtops() {
  if (!TipsRow) return;
  for (const auto& child : TipsRow->children()) engine().Destroy(child.get());
  const Vec3 origin = TipsRow->position();
  int a = 0;
  for (int v : nexrow) {
    if (v == 0) {
      ++a;
      continue;
    }
    if (v < 1 || v > static_cast<int>(blocktips.size())) continue;
    GameObject* tip = engine().Instantiate(*blocktips[static_cast<std::size_t>(v - 1)], TipsRow);
    tip->SetActive(true);
    tip->SetPosition({static_cast<float>(a), origin.y, origin.z});
    a += v;
  }
}

}  // namespace qf
