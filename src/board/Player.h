#pragma once
// The board. The scene's hierarchy is the truth about what is where: `map` holds the rows
// (child 0 is the top row, the last child the bottom one), each row holds its blocks.
// `mapdict` is rebuilt from that hierarchy at every settling step, and gravity is worked out
// in it before any block moves.
//
// The fields keep the board's historic names, which the saved rounds, the driver and the
// other components share.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "board/BlockTheme.h"
#include "board/GameScreen.h"
#include "core/Blockinfo.h"
#include "core/Cells.h"
#include "core/ShapeColor.h"
#include "engine/Component.h"

namespace qf {

class ResurrectController;
class ShapeHelper;
class PropsAnim;
class TimerManager;
class MoveManager;
class PowerPool;
class Shape;
class PropVisuals;
struct SaveProcess;

class Player : public ComponentT<Player> {
 public:
  // --- set in the scene ---
  GameScreen* uiControlloer = nullptr;
  ResurrectController* resurrectController = nullptr;
  ShapeHelper* shapeHelper = nullptr;
  PropsAnim* propsAnim = nullptr;
  PropVisuals* propVisuals = nullptr;  // the same prop animations, as the board may see them
  TimerManager* _timerManager = nullptr;
  MoveManager* moveManager = nullptr;
  GameObject* baitiao = nullptr;
  PowerPool* powerPool = nullptr;
  GameObject* boomStar = nullptr;
  GameObject* blockRowStar = nullptr;
  int lineblockwidth = 8;
  int maxblankblock = 3;
  int minblankblock = 1;
  std::vector<BlockTheme> blockThemeRepo;
  BlockTheme blockTheme;
  std::vector<GameObject*> blocktips;
  GameObject* needDescblock = nullptr;
  GameObject* needDestoryline = nullptr;
  GameObject* TutorialShade = nullptr;
  int MinRows = 3;
  std::vector<int> nexrow;
  int randomintspeed = 0;
  int baselevelscore = 0;
  int guidsteps = 1;
  int basescore = 8;
  int totalscore = 0;
  int level = 1;
  int displaygift = 0;
  bool rvdisplay = false;
  bool userTrige = false;
  int needdomoveblockcount = 0;
  MapDict mapdict;
  std::map<std::string, std::string> combotexts;
  GameObject* map = nullptr;
  GameObject* TipsRow = nullptr;
  int cancelLine = 0;
  int movenotcancelblock = 0;
  bool gameisPlaying = false;
  bool isGameOver = false;
  bool isNeedtutorial = false;
  // The round that began with the tutorial keeps the props locked to its end, whatever the
  // player's level: a prop could take the marked block away and leave no step to take.
  bool tutorialRound = false;
  bool iscancel = false;
  bool isUpdategameafterdjRun = false;
  std::vector<std::vector<int>> Tutorialrows;
  std::vector<std::vector<int>> Tutotialtips;
  int _oldRecord = 0;
  int shapeCount = 0;
  int comboCount = 0;
  int gameOverCount = 0;
  // The round's points already paid as coins: each game over pays only what came since.
  int paidScore = 0;
  // The points a Rush or Move round took over with the stored Classic board: that round's to
  // pay, so they are no coins of this one.
  int inheritedScore = 0;

  // --- board model ---
  void ResetMapDict();
  // The block records a rebuild makes of the board as it stands, one entry per row object in
  // child order (top first), without renaming or moving anything. Rows and blocks on their way
  // out (destruction requested) are left out when `skipLeaving`. Readers outside the scene (the
  // driver, tools) take the board from here rather than from object positions.
  struct RowRecords {
    float y = 0;  // where the row stands now; between rows while it rises or drops
    std::vector<Blockinfo> blocks;
  };
  std::vector<RowRecords> BoardRecords(bool skipLeaving) const;
  std::vector<std::pair<std::string, Blockinfo>> BlockReferer();
  std::array<int, 8> listtoarray(const std::vector<Blockinfo>& row) const;
  void Updateblockparent(GameObject* block);
  Routine resetBlockAma(GameObject* block, float latertime);
  std::vector<int> GetAvailableXs(GameObject* block) const;

  // --- turn cycle ---
  void playgame(bool userinput);
  void UpdateGame();
  void updateGameMap(int needdomoveblockcount);
  void checkoutblockstatic();
  void needcreateline();
  void needupdateGame();
  void needupdateGameE();
  void updategameafterdj();
  Routine createline(float latertime);
  void DoFinishedCreateLine(GameObject* row);
  void createDefaultLine();
  bool checkallblocksisstatic() const;
  bool checkblockpositionziszore() const;

  // --- row generation ---
  void gennextrow();
  std::array<int, 8> createLastRow();
  std::array<int, 8> RandomCreateLine();
  int sumblock(const std::array<int, 8>& blocks) const;
  std::vector<int> blocktransform(const std::array<int, 8>& blocks);
  std::vector<int> generateList(int blockcount);
  int randomNum(int mins, int maxs);
  GameObject* lastrowgenerator(const std::vector<int>& rowblocks);
  bool isdisplaygift();
  void displaynexrowtops();

  // --- clearing and scoring ---
  bool calrowscore();
  Routine destorylines(float latertime);
  void DoFinishedDestoryLine(GameObject* row);
  void UpdateScoreAndLevel();
  void PlayCombleSoundEffects();
  std::string Getcombotexts(int ca) const;
  Routine TipsScore(GameObject* tips, float latertime);
  void FlashDestroyBlock(GameObject* block);
  std::vector<GameObject*> BlastPattern(GameObject* block) const;

  // --- prop effects ---
  std::vector<GameObject*> GetFengHuoLunEffectBlock(GameObject* block);
  void FengHuoLunDestroyBlock(const std::vector<GameObject*>& flashEffBlocks);
  bool Destroysamecolorblock(ShapeColor shapeColor);
  std::vector<GameObject*> GetSameColorObjects(ShapeColor shapeColor);
  GameObject* GetHUojianqiangEffectBlocks(GameObject* block);
  void BigBlocktosmallblocks(GameObject* block);
  // The unlock effect of a prop whose level the player reaches for the first time; called by
  // the level-up before the level rises.
  void UnlockProps();

  // --- end of a round and the gauge ---
  bool GameisOver();
  void EatAllBlock();
  void GameisOverDistoryBlock(GameObject* row);
  void EndGame();
  void reActiveGame();
  void Boom();
  Routine createAfterBoomtLine(float latertime);

  // --- round start and saved progress ---
  void SetOldRecord();
  void saveProcessData();
  void NPlayGame();
  // The stored round is a board at rest together with what its turn spent and earned, in one
  // write. A turn opens with whatever changes the board (a move, a prop's press, the gauge's
  // clear, a refill, a resurrection's rows); from then on the inventory holds its writes, and
  // the turn's end stores the round and the inventory together.
  void OpenTurn();
  // No turn open and nothing moving: the stored round can be this board.
  bool AtRest() const;
  // The end of a turn: one write of the round (or its removal once it has ended, in Classic;
  // Rush and Move keep no round) with the inventory. Returns whether a round is now stored.
  bool CommitTurn();
  // Leaving at rest: the same write (nothing reaches the disk when nothing changed). Returns
  // whether a round is now stored to resume.
  bool StoreAtRest();
  // The round's end pays the points scored since its last payment.
  void PayRoundEnd();

  // --- tutorial ---
  void Tutorial();
  void DisplayTutorialTips();
  void DisAppearTtorial();
  void DisAppearTtorialCav();

  // The board takes no move now: a turn is being resolved, a committed move is waiting out its
  // hand-off to the turn, or rows are still rising into place. The drag, the gauge, the Rush
  // countdown and the driver all ask this one question.
  bool IsBusy() const;
  // A committed move's hand-off: begun when the block is let go, ended when its turn starts
  // (or the drag dies first).
  void BeginHandOff() { ++handOffs_; }
  void EndHandOff() {
    if (handOffs_ > 0) --handOffs_;
  }
  bool HandOffPending() const { return handOffs_ > 0; }
  // The board has nothing left to do: not busy, and no poller, routine or tween of its own.
  bool IsIdle() const;
  // Rows of `map` in child order (top first), for readers that must not hold engine types.
  int rowCount() const;

 protected:
  void Start() override;

 private:
  void SettlingStep();
  void StartPoller(const char* name, void (Player::*poll)());
  void RoundStart();
  void RebuildSavedRound(const struct SaveProcess& saved);
  void ChooseTheme();
  void FillComboTexts();
  static int RowY(const GameObject* row);
  static int BlockX(const GameObject* block);
  int LenOf(const GameObject* block) const;
  bool GiftActive(const GameObject* block) const;
  GameObject* NewRow();
  void FinishClear();
  std::vector<GameObject*> Rows() const;
  std::vector<GameObject*> BlocksOf(const GameObject* row) const;
  // The rules draw through the board's own seeded draw, so every draw still counts in
  // `randomintspeed` and comes in the order it always has.
  auto BoardDraw() {
    return [this](int lo, int hi) { return randomNum(lo, hi); };
  }
  // A normal block on the board shows its gift.
  bool GiftOnBoard() const;
  // The blocks of a row as the rules see them, in child order.
  std::vector<core::BlockSpan> SpansOf(const GameObject* row) const;
  Blockinfo RecordOf(const GameObject* block, int rowY) const;

  SaveProcess RecordAtRest() const;

  int handOffs_ = 0;
  bool turnOpen_ = false;
};

}  // namespace qf
