// Many rounds of random legal drags in every mode, from fixed seeds. After every turn the board
// must be at rest and sound: blocks inside the board and apart, rows standing on each other
// without gaps, nothing left hanging or full, and the round's score never going down. Every
// offer is answered at random (accepted, declined, videos watched to the end or closed early,
// the house network sometimes failing), and every round must reach its results page with the
// coins and diamonds changed by exactly what the rules give.
#include <functional>

#include <fmt/format.h>

#include "support/DriverFixture.h"
#include "support/OfferPlayer.h"
#include "engine/Random.h"
#include "support/BoardInvariants.h"
#include "support/LegalDrags.h"

namespace qf::test {
namespace {

int ObjectsInScene(DriverSession& r) {
  int n = 0;
  std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
    ++n;
    for (const auto& c : o.children()) walk(*c);
  };
  const Scene& scene = *r.engine().scene();
  for (int i = 0; i < scene.rootCount(); ++i) walk(*scene.GetRoot(i));
  return n;
}

// Objects beyond the board's blocks (each with its skeleton and gift) and rows: the scene's
// fixed parts, the preview and short-lived effects. A shadow, star or row left behind by every
// turn would pile up here.
int Overhead(DriverSession& r, const Json& state) {
  int blocks = 0;
  for (const Json& row : state["rows"]) blocks += static_cast<int>(row.size());
  return ObjectsInScene(r) - 3 * blocks - RowCount(state);
}
constexpr int kOverheadSlack = 16;

// Why the round is over must fit its mode.
std::string CheckEnd(DriverSession& r, const char* mode, const Json& state) {
  const int count = state["gameOverCount"].get<int>();
  if (std::string(mode) == "Move") {
    if (count == 0 && state["move"].get<int>() < state["moveLimit"].get<int>()) return "a Move round ended with moves left";
  } else if (std::string(mode) == "Rush") {
    if (count == 0 && r.game().timerManager->_timeLeft >= 0) return "a Rush round ended with time left";
  } else if (count == 0) {
    return "a Classic round ended below the top";
  }
  return "";
}

struct SoakCase {
  const char* mode;
  std::uint64_t seed;
  int moves;
};

class SoakRounds : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SoakRounds, RandomDragsKeepTheBoardSound) {
  const SoakCase& c = GetParam();
  Rng rng(c.seed);
  int moves = 0, rounds = 0, resurrections = 0, booms = 0, results = 0, watched = 0, early = 0, stores = 0;
  while (moves < c.moves && !HasFailure()) {
    DriverSession r;
    const std::string now = fmt::format("{:02}/{:02}/2026 {:02}:{:02}:{:02}", rng.Range(1, 13), rng.Range(1, 29),
                                        rng.Range(0, 24), rng.Range(0, 60), rng.Range(0, 60));
    // Few diamonds as often as many, so that short payments and the store come up too.
    const int diamonds = rng.Range(0, 41);
    r.Send(Json{{"cmd", "start"}, {"mode", c.mode}, {"now", now}, {"prefs", Json{{"bestScore", 100}, {"diamond", diamonds}}}});
    ++rounds;
    SCOPED_TRACE(fmt::format("{} round {} from {}", c.mode, rounds, now));
    // Now and then the house network fills nothing, so no video is ever ready.
    if (rng.Range(0, 4) == 0) r.Send(Json{{"cmd", "ads"}, {"fill", false}});
    ASSERT_TRUE(r.Settle());
    const int overhead = Overhead(r, r.State());
    int lastScore = 0;
    const Inventory& inv = *r.app().registry().inventory;
    OfferPlayer offers(r, rng, inv.diamond);
    int expectedCoins = inv.coins;
    int paid = 0;  // the round's points already paid as coins
    bool ended = false;
    for (int turn = 0; moves < c.moves; ++turn) {
      Json s = r.State();
      const std::string wrong = CheckAtRest(r.player(), s);
      ASSERT_EQ(wrong, "") << "after turn " << turn;
      ASSERT_GE(s["totalscore"].get<int>(), lastScore) << "after turn " << turn;
      ASSERT_LE(Overhead(r, s), overhead + kOverheadSlack) << "objects pile up in the scene, after turn " << turn;
      lastScore = s["totalscore"].get<int>();
      if (s["isGameOver"].get<bool>()) {
        ASSERT_EQ(CheckEnd(r, c.mode, s), "") << "after turn " << turn;
        // Each end of the round pays the points scored since its last end, resurrected or not:
        // every point becomes a coin once.
        if (!ended) {
          expectedCoins += s["totalscore"].get<int>() - paid;
          paid = s["totalscore"].get<int>();
        }
        ended = true;
        if (offers.PlayRoundEnd()) {
          ended = false;
          ASSERT_TRUE(r.Settle()) << "refill after a resurrection";
          ++resurrections;
          continue;
        }
        ASSERT_FALSE(HasFailure()) << "after turn " << turn;
        ++results;
        EXPECT_EQ(inv.coins, expectedCoins) << "coins at the results page";
        EXPECT_EQ(inv.diamond, offers.expectedDiamonds()) << "diamonds at the results page";
        offers.LeaveResults();
        break;
      }
      ended = false;
      if (offers.AnswerGiftOffer()) {
        ASSERT_EQ(inv.diamond, offers.expectedDiamonds()) << "diamonds after a gift's offer, turn " << turn;
        // A Rush clock may have run out while the video played.
        ASSERT_TRUE(r.Settle()) << "after a gift's offer, turn " << turn;
        continue;
      }
      if (std::string(c.mode) == "Move") {
        ASSERT_LT(s["move"].get<int>(), s["moveLimit"].get<int>()) << "a Move round going on past its limit";
      }
      // A full gauge is spent now and then: the whole board goes, and refills.
      if (s["power"].get<int>() >= r.game().powerPool->totalPower && rng.Range(0, 2) == 0) {
        r.TapGauge();
        ASSERT_TRUE(r.Settle()) << "after the gauge's clearing";
        ++booms;
        continue;
      }
      const std::vector<Drop> drops = LegalDrops(s);
      ASSERT_FALSE(drops.empty()) << "no legal move on a board in play";
      // Now and then the gauge is full, as after eight combos, which random play seldom makes.
      if (rng.Range(0, 20) == 0) r.game().powerPool->power = r.game().powerPool->totalPower;
      // Now and then the Rush countdown is brought near its end, as a change of the device's
      // clock would, so that rounds also run out of time in the middle of a turn.
      if (std::string(c.mode) == "Rush" && rng.Range(0, 8) == 0) {
        TimerManager& timer = *r.game().timerManager;
        const Ticks left = rng.Range(0, 3000) * (kTicksPerSecond / 1000);
        timer._startTime = r.engine().LocalNowTicks() - (timer._timeLimit - left);
      }
      const Drop d = drops[static_cast<std::size_t>(rng.Range(0, static_cast<int>(drops.size())))];
      // Only a countdown running out during the drag itself may refuse a legal drag.
      if (!r.Drag(d.x, d.y, d.to)) {
        ASSERT_TRUE(r.player().isGameOver) << fmt::format("turn {}: drag ({}, {}) to {} refused", turn, d.x, d.y, d.to);
      }
      ++moves;
      ASSERT_TRUE(r.Settle()) << fmt::format("turn {}: drag ({}, {}) to {} never came to rest", turn, d.x, d.y, d.to);
    }
    watched += offers.videosWatched();
    early += offers.videosClosedEarly();
    stores += offers.storeVisits();
  }
  RecordProperty("rounds", rounds);
  RecordProperty("resurrections", resurrections);
  RecordProperty("booms", booms);
  std::printf(
      "[ soak     ] %s: %d moves over %d rounds, %d results pages, %d resurrections, %d board clearings, %d videos "
      "watched, %d closed early, %d store visits\n",
      c.mode, moves, rounds, results, resurrections, booms, watched, early, stores);
}

// Sized to stay under a minute in a sanitizer Debug build, where every frame of the game scene
// is costly (about 0.14 s per turn of ~170 frames).
INSTANTIATE_TEST_SUITE_P(Modes, SoakRounds,
                         ::testing::Values(SoakCase{"Classic", 0x5eed0001, 120}, SoakCase{"Rush", 0x5eed0002, 120},
                                           SoakCase{"Move", 0x5eed0003, 120}),
                         [](const auto& info) { return std::string(info.param.mode); });

// The long soak, a thousand turns per mode from other seeds (a few minutes under the sanitizers):
// run it with --gtest_also_run_disabled_tests --gtest_filter='DISABLED_Long/*'.
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, SoakRounds,
                         ::testing::Values(SoakCase{"Classic", 0x10ee0001, 1000}, SoakCase{"Rush", 0x10ee0002, 1000},
                                           SoakCase{"Move", 0x10ee0003, 1000}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace qf::test
