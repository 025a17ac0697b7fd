// Leaving a round at any frame of anything that moves, in every mode: as the window's close
// does ("quit_app": the board runs to rest, then the round is stored) and as a killed process
// does ("restart_app": nothing is written on the way out). Each sweep first plays its scene to
// rest once, then leaves it at every frame of the way and checks the round that comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "props/PropsFixture.h"
#include "support/BoardInvariants.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// Row 1 holds a Pink 2-block at columns 3-4 for the props to aim at; no row is full.
Board PropBoard() {
  return {{{0, 4, "Green"}, {5, 3, "Blue"}},
          {{1, 2, "Red"}, {3, 2, "Pink"}, {5, 1, "Yellow"}, {7, 1, "Green"}},
          {{0, 3, "Blue"}, {4, 2, "Red"}}};
}

// The Yellow 1-block dropped to column 7 fills row 0, whose Flash block blasts its neighbours.
Board FlashBoard() {
  return {{{0, 1, "Flash"}, {1, 3, "Green"}, {4, 3, "Blue"}},
          {{0, 2, "Red"}, {2, 1, "Pink"}, {5, 1, "Yellow"}},
          {{0, 4, "Blue"}},
          {{0, 4, "Pink"}}};
}

enum class Scene { Clear, FengHuoLun, HunTianLing, HuoJianQiang, HuoJianQiangUnscored, FlashBlock, Gauge, OpeningRefill };

struct Sweep {
  Scene scene;
  const char* mode;
  std::string name;
};

// The scene up to the moment the sweep starts: the move made or the prop fired.
void Play(PropsRound& r, const Sweep& s) {
  switch (s.scene) {
    case Scene::Clear:
      r.Begin(TwoRowBoard(), 100, 1, {}, s.mode);
      r.SetNextRow(kQuietOwedRow);
      // The sweep starts at the release: the hand-off's frames come first.
      ASSERT_TRUE(r.Drag(5, 1, 7));
      break;
    case Scene::FlashBlock:
      r.Begin(FlashBoard(), 100, 1, {}, s.mode);
      r.SetNextRow(kQuietOwedRow);
      ASSERT_TRUE(r.Drag(5, 1, 7));
      break;
    case Scene::FengHuoLun:
      r.Begin(PropBoard(), 1500, 3, {}, s.mode);
      r.TapUi("OnclickFlash");
      r.PressBlock(3, 1);
      break;
    case Scene::HunTianLing:
      r.Begin(PropBoard(), 1500, 3, {}, s.mode);
      r.props()._hunTianLingColor = ShapeColor::Red;
      r.TapUi("OnclickSameColor");
      r.PressBlock(7, 1);
      break;
    case Scene::HuoJianQiang:
      r.Begin(PropBoard(), 1500, 3, {}, s.mode);
      r.TapUi("OnclickHammer");
      r.PressBlock(3, 1);
      break;
    case Scene::HuoJianQiangUnscored:
      // A round that has not scored yet: the spear takes no point, so the board it leaves is
      // kept at no score, with the spear spent.
      r.Begin(PropBoard(), 0, 1, {}, s.mode);
      r.TapUi("OnclickHammer");
      r.PressBlock(3, 1);
      break;
    case Scene::Gauge: {
      // A round stored with its gauge full; the tap starts the thunder and then the clearing.
      std::string text = SavedRound(PropBoard(), 1500, 3);
      text.pop_back();
      text += R"(,"power":80})";
      r.Send(Json{{"cmd", "start"}, {"mode", s.mode}, {"now", "12/23/2026 10:00:00"},
                  {"prefs", Json{{"bestScore", 100}, {"highestLevel", 20}, {"classicProgress", text}}}});
      ASSERT_TRUE(r.Settle());
      r.TapGauge();
      ASSERT_TRUE(r.player().IsBusy()) << "the full gauge took the tap";
      break;
    }
    case Scene::OpeningRefill:
      // A fresh round whose opening rows leave blocks over gaps: they fall a while after the
      // last row has risen. The round starts with the start command's first frame.
      r.Send(Json{{"cmd", "start"}, {"mode", s.mode}, {"now", "01/01/2030 10:00:00"},
                  {"prefs", Json{{"bestScore", 100}, {"highestLevel", 20}}}});
      break;
  }
}

bool Stored(const Sweep& s) { return std::string(s.mode) == "Classic"; }
// A fresh round is drawn from the wall clock of its start, so the opening refill is judged by
// the board checker and the balances alone: whatever it left stored, the round that comes back
// is sound.
bool SameBoardEachTime(const Sweep& s) { return s.scene != Scene::OpeningRefill; }

// A resumed round is at rest from its first frame; a fresh one first plays its opening refill.
void SettleResumed(PropsRound& r, const Sweep& s) {
  if (!SameBoardEachTime(s)) {
    ASSERT_TRUE(r.Settle());
  }
}

// What a resumed round is judged by: its board, score, preview and gauge, and the balances
// the store holds.
struct Round {
  Json rows;
  int score = 0;
  Json nexrow;
  int power = 0;
  Json stock;
};

Round Take(PropsRound& r) {
  const Json state = r.State();
  const Json prefs = r.Prefs();
  Json stock = Json::object();
  for (const char* key : {"flash", "sameColor", "hammer", "coins", "diamond"})
    stock[key] = prefs.contains(key) ? prefs[key] : Json(nullptr);
  return {state["rows"], state["totalscore"].get<int>(), state["nexrow"], state.value("power", 0), stock};
}

std::string Describe(const Round& r) {
  return "score " + std::to_string(r.score) + ", rows " + DumpCompact(r.rows) + ", stock " + DumpCompact(r.stock);
}

struct Reference {
  Round before;  // the round as it comes back when nothing of the move was stored
  Round after;   // the round as it comes back once the move has come to rest and was stored
  int frames = 0;
};

// The scene played once to rest; then, left at once (at rest), the round that comes back.
Reference PlayToRest(const Sweep& s) {
  Reference ref;
  {
    PropsRound r;
    Play(r, s);
    r.Send(Json{{"cmd", "restart_app"}});
    SettleResumed(r, s);
    ref.before = Take(r);
  }
  PropsRound r;
  Play(r, s);
  const Json settled = r.SettleReply(30);
  EXPECT_TRUE(settled["idle"].get<bool>());
  ref.frames = static_cast<int>(settled["seconds"].get<double>() * 60.0 + 0.5);
  const Json left = r.Send(Json{{"cmd", "quit_app"}});
  if (SameBoardEachTime(s)) {
    EXPECT_EQ(left["stored"].get<bool>(), Stored(s));
  }
  SettleResumed(r, s);
  ref.after = Take(r);
  EXPECT_EQ(CheckBoardAtRest(r.State()), "");
  return ref;
}

class LeaveSweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(LeaveSweep, QuitAtAnyFrameStoresTheRoundTheMoveComesToRestIn) {
  const Sweep s = GetParam();
  const Reference ref = PlayToRest(s);
  ASSERT_GT(ref.frames, 5) << "the scene must take some frames to come to rest";
  RecordProperty("frames", ref.frames);
  for (int k = 0; k <= ref.frames + 1; ++k) {
    PropsRound r;
    Play(r, s);
    r.Frames(k);
    const Json left = r.Send(Json{{"cmd", "quit_app"}});
    if (SameBoardEachTime(s)) {
      EXPECT_EQ(left["stored"].get<bool>(), Stored(s)) << "frame " << k;
    }
    SettleResumed(r, s);
    if (k < ref.frames) {
      EXPECT_TRUE(left["finished"].get<bool>()) << "frame " << k << ": the board was still moving";
    }
    const Json state = r.State();
    ASSERT_EQ(CheckAtRest(r.player(), state), "") << "frame " << k;
    const Round back = Take(r);
    // The board the move comes to rest in, scored once, with the prop spent along with its
    // effect; Rush and Move keep no round, only what the move spent.
    ASSERT_EQ(back.stock, ref.after.stock) << "frame " << k;
    if (!SameBoardEachTime(s)) continue;
    ASSERT_EQ(back.rows, ref.after.rows) << "frame " << k << ": " << Describe(back);
    ASSERT_EQ(back.score, ref.after.score) << "frame " << k;
    if (Stored(s)) {
      EXPECT_EQ(back.nexrow, ref.after.nexrow) << "frame " << k << ": the preview comes back";
      EXPECT_EQ(back.power, ref.after.power) << "frame " << k << ": the gauge keeps its charge";
    }
  }
}

TEST_P(LeaveSweep, KillAtAnyFrameBringsBackTheRoundBeforeTheMoveOrAfterIt) {
  const Sweep s = GetParam();
  const Reference ref = PlayToRest(s);
  ASSERT_GT(ref.frames, 5);
  int before = 0, after = 0;
  for (int k = 0; k <= ref.frames + 1; ++k) {
    PropsRound r;
    Play(r, s);
    r.Frames(k);
    r.Send(Json{{"cmd", "restart_app"}});
    SettleResumed(r, s);
    const Json state = r.State();
    ASSERT_EQ(CheckAtRest(r.player(), state), "") << "frame " << k;
    const Round back = Take(r);
    if (!SameBoardEachTime(s)) {
      ASSERT_EQ(back.stock, ref.before.stock) << "frame " << k;
      continue;
    }
    const bool isBefore = back.rows == ref.before.rows && back.score == ref.before.score && back.stock == ref.before.stock;
    const bool isAfter = back.rows == ref.after.rows && back.score == ref.after.score && back.stock == ref.after.stock;
    ASSERT_TRUE(isBefore || isAfter) << "frame " << k << ": " << Describe(back) << "\nbefore: " << Describe(ref.before)
                                     << "\nafter: " << Describe(ref.after);
    // Once the move's end of turn has been stored, an earlier round never comes back.
    if (isAfter && !isBefore) ++after;
    if (isBefore && !isAfter) {
      ++before;
      ASSERT_EQ(after, 0) << "frame " << k << ": the round went back to before the move";
    }
  }
  // The scenes that change what is stored change it within the sweep, and not at its first frame.
  const bool changes = !(ref.before.rows == ref.after.rows && ref.before.stock == ref.after.stock &&
                         ref.before.score == ref.after.score);
  if (SameBoardEachTime(s) && changes) {
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
  }
}

std::vector<Sweep> Sweeps() {
  std::vector<Sweep> all;
  const std::pair<Scene, const char*> scenes[] = {{Scene::Clear, "Clear"},
                                                  {Scene::FengHuoLun, "FengHuoLun"},
                                                  {Scene::HunTianLing, "HunTianLing"},
                                                  {Scene::HuoJianQiang, "HuoJianQiang"},
                                                  {Scene::HuoJianQiangUnscored, "HuoJianQiangUnscored"},
                                                  {Scene::FlashBlock, "FlashBlock"},
                                                  {Scene::Gauge, "Gauge"},
                                                  {Scene::OpeningRefill, "OpeningRefill"}};
  for (const auto& [scene, sceneName] : scenes)
    for (const char* mode : {"Classic", "Rush", "Move"}) {
      // Rush and Move deal their own board rather than take over a stored one without points,
      // so the unscored board can only be put on screen in Classic, the one mode that keeps it.
      if (scene == Scene::HuoJianQiangUnscored && std::string(mode) != "Classic") continue;
      all.push_back({scene, mode, std::string(sceneName) + mode});
    }
  return all;
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, LeaveSweep, ::testing::ValuesIn(Sweeps()),
                         [](const ::testing::TestParamInfo<Sweep>& info) { return info.param.name; });

}  // namespace
}  // namespace qf::test
