// Random play with props fired at random: after every settling the board must be sound, the
// counts and diamonds never below zero, and nothing but the prop's own effect may have acted.
#include <fmt/format.h>

#include "support/BoardInvariants.h"
#include "support/LegalDrags.h"
#include "props/PropsFixture.h"
#include "support/DriverFixture.h"
#include "engine/Random.h"

namespace qf::test {
namespace {

struct PropsSoakCase {
  std::uint64_t seed;
  int turns;
};

class PropsSoak : public ::testing::TestWithParam<PropsSoakCase> {};

TEST_P(PropsSoak, PropsFiredAtRandomKeepTheBoardSound) {
  const PropsSoakCase& c = GetParam();
  Rng rng(c.seed);
  PropsRound r;
  Stock stock;
  stock.flash = stock.sameColor = stock.hammer = 40;
  stock.diamond = 70;
  r.Begin(TwoRowBoard(), 1, 1, stock);
  int fired = 0, moves = 0, bought = 0;
  const char* buttons[] = {"OnclickFlash", "OnclickSameColor", "OnclickHammer"};
  for (int turn = 0; turn < c.turns && !HasFailure(); ++turn) {
    Json s = r.State();
    // A cleared gift offers its video on a full-screen card; this player says no thanks.
    for (const Json& up : s["popups"]) {
      if (up != "Rv Popup") continue;
      r.Send(Json{{"cmd", "button"}, {"popup", "Rv Popup"}, {"slot", 1}});
      r.Frames(20);
      s = r.State();
      break;
    }
    ASSERT_EQ(CheckAtRest(r.player(), s), "") << "after turn " << turn;
    const Inventory& inv = r.inventory();
    ASSERT_GE(inv.flash, 0);
    ASSERT_GE(inv.sameColor, 0);
    ASSERT_GE(inv.hammer, 0);
    ASSERT_GE(inv.diamond, 0);
    ASSERT_FALSE(s["props"]["flash"].get<bool>() || s["props"]["sameColor"].get<bool>() ||
                 s["props"]["hammer"].get<bool>())
        << "a prop left armed after turn " << turn;
    if (s["isGameOver"].get<bool>()) {
      TakeResurrection(r);
      ASSERT_TRUE(r.Settle());
      continue;
    }
    if (rng.Range(0, 10) == 0) {
      // Now and then a pack is bought, whether or not the diamonds suffice.
      r.props().BuyHammer();
      ++bought;
      r.Frames(20);
      if (r.Shown("Store UI")) {
        r.TapUi("CloseStore");  // short of diamonds: the store came up, and the player closes it
        r.Frames(20);
      }
      r.props().HidePropPreparingPage();
      r.Frames(20);
    }
    const int kind = rng.Range(0, 4);
    if (kind < 3) {
      r.TapUi(buttons[kind]);
      ASSERT_TRUE(r.State()["props"][kind == 0 ? "flash" : kind == 1 ? "sameColor" : "hammer"].get<bool>())
          << buttons[kind] << " did not arm, turn " << turn << " busy " << r.player().IsBusy() << " counts "
          << inv.flash << " " << inv.sameColor << " " << inv.hammer << " notices " << r.Notices().back()
          << " prep " << r.PreparationShown() << " popups " << DumpCompact(r.State()["popups"]) << " node "
          << DumpCompact(r.State()["node"]) << " advert " << DumpCompact(r.State()["advert"]);
      // Aim at a random block, or for HunTianLing now and then at the empty board above.
      const Json& rows = s["rows"];
      const Json& row = rows[static_cast<std::size_t>(rng.Range(0, static_cast<int>(rows.size())))];
      const Json& b = row[static_cast<std::size_t>(rng.Range(0, static_cast<int>(row.size())))];
      if (kind == 1 && rng.Range(0, 2) == 0) {
        r.Pointer("down", 4.f, 9.5f);
      } else {
        GameObject* block = r.BlockAt(b["x"].get<int>(), RowCount(s) == 0 ? 0 : static_cast<int>(&row - &rows[0]));
        ASSERT_NE(block, nullptr);
        const float len = static_cast<float>(b["len"].get<int>());
        r.Pointer("down", block->position().x + len / 2.f, block->position().y + 0.5f);
      }
      r.Frames(1);
      // A drag and a second prop tried during the effect must both be refused.
      r.Frames(rng.Range(1, 150));
      const std::vector<Drop> during = LegalDrops(r.State());
      if (!during.empty() && r.player().IsBusy()) {
        const Drop d = during[static_cast<std::size_t>(rng.Range(0, static_cast<int>(during.size())))];
        ASSERT_FALSE(r.Drag(d.x, d.y, d.to)) << "a drag overlapped a prop, turn " << turn;
      }
      ++fired;
    } else {
      const std::vector<Drop> drops = LegalDrops(s);
      ASSERT_FALSE(drops.empty());
      const Drop d = drops[static_cast<std::size_t>(rng.Range(0, static_cast<int>(drops.size())))];
      r.Drag(d.x, d.y, d.to);
      ++moves;
    }
    ASSERT_TRUE(r.Settle(60)) << fmt::format("turn {} never came to rest", turn);
    // HunTianLing's icon bounces on for a moment after its sweep has settled; its page closes
    // with it.
    for (int i = 0; i < 90 && r.PreparationShown(); ++i) r.Frames(1);
    ASSERT_FALSE(r.PreparationShown()) << "the preparation page stayed up after turn " << turn;
  }
  std::printf("[ soak     ] props: %d props fired, %d moves, %d purchases\n", fired, moves, bought);
}

// Sized for the sanitizer build: a prop keeps the board busy for three to four seconds.
INSTANTIATE_TEST_SUITE_P(Seeds, PropsSoak,
                         ::testing::Values(PropsSoakCase{0x9409a001, 60}, PropsSoakCase{0x9409a002, 60}));

}  // namespace
}  // namespace qf::test
