// Every screen a player can reach, in each of the three languages, read back through the
// driver's "where": every label that shows lies inside the picture and inside the card it sits
// on, no two labels of one card (or of the screen under the cards) overlap, and a notice that
// pops up covers no label drawn under it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "support/DriverFixture.h"
#include "support/ShellFixture.h"

namespace qf::test {
namespace {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  float right() const { return x + w; }
  float bottom() const { return y + h; }
};

Box BoxOf(const Json& reply) {
  const Json& r = reply["rect"];
  return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// Glyph boxes touching by a pixel are not an overlap; rounding can make them.
constexpr float kSlack = 1.f;

bool Overlap(const Box& a, const Box& b) {
  return a.x + kSlack < b.right() && b.x + kSlack < a.right() && a.y + kSlack < b.bottom() && b.y + kSlack < a.bottom();
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
         inner.bottom() <= outer.bottom() + kSlack;
}

struct Drawn {
  std::string what;   // the text, for the message
  std::string group;  // the popup it sits on, or "" for the screen under the popups
  bool notice = false;
  int layer = -1;  // the popup's place among the popups (drawn in that order); -1 under them all
  Box box;
};

// The popup an object sits on, if any.
const Popup* PopupAbove(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (const Popup* popup = p->GetComponent<Popup>()) return popup;
  return nullptr;
}

bool UnderCard(const GameObject& o, const Popup& p) {
  if (!p.card) return false;
  for (const GameObject* up = &o; up; up = up->parent())
    if (up == p.card) return true;
  return false;
}

class EveryScreen : public ::testing::TestWithParam<int>, public ShellSession {
 protected:
  int language() const { return GetParam(); }
  std::set<std::string> popupsSeen;
  int labelsChecked = 0;

  void Boot(Json prefs, Json extra = Json::object()) {
    extra["language"] = language();
    StartMenu(std::move(prefs), std::move(extra));
  }
  void Game(Json prefs, const char* mode = "Classic", Json extra = Json::object()) {
    Json cmd{{"cmd", "start"}, {"mode", mode}, {"prefs", std::move(prefs)}, {"language", language()}};
    for (auto it = extra.begin(); it != extra.end(); ++it) cmd[it.key()] = it.value();
    Send(cmd);
  }

  // Checks the screen as it is drawn now.
  void Check(const std::string& screen) {
    SCOPED_TRACE(screen);
    const Scene& scene = *driver().app()->engine().scene();
    const float W = static_cast<float>(driver().app()->engine().screenWidth());
    const float H = static_cast<float>(driver().app()->engine().screenHeight());
    const Box picture{0, 0, W, H};
    std::vector<Drawn> shown;
    for (const Text* t : scene.FindObjectsOfType<Text>(true)) {
      if (t->text.empty()) continue;
      const GameObject& o = t->gameObject();
      const std::vector<GameObject*> same = scene.FindAll(o.name());
      std::size_t index = 0;
      while (index < same.size() && same[index] != &o) ++index;
      if (index == same.size()) continue;
      const Json r = Send(Json{{"cmd", "where"}, {"name", o.name()}, {"index", index}});
      if (!r.value("shown", false)) continue;
      const Box g = BoxOf(r);
      // A page slid away to the side is not on the screen at all.
      if (g.right() <= 0 || g.x >= W || g.bottom() <= 0 || g.y >= H) continue;
      ++labelsChecked;
      const std::string what = "\"" + t->text + "\" (" + o.name() + " at " + r["rect"].dump() + ")";
      EXPECT_TRUE(Inside(g, picture)) << what << " runs past the picture";
      Drawn s{what, "", false, -1, g};
      if (const Popup* p = PopupAbove(o)) {
        s.what += " on " + p->name();
        s.group = p->name();
        s.notice = !p->modal && p->autoHideSeconds > 0;
        s.layer = p->gameObject().GetSiblingIndex();
        popupsSeen.insert(p->name());
        if (UnderCard(o, *p)) {
          const Box card = BoxOf(Send(Json{{"cmd", "where"}, {"popup", p->name()}}));
          EXPECT_TRUE(Inside(g, card)) << what << " runs past its card " << p->name();
        }
      }
      shown.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Drawn& a = shown[i];
        const Drawn& b = shown[j];
        // A notice must not lie over a label drawn under it; a card drawn over a notice hides it.
        const bool together = a.group == b.group || (a.notice && a.layer > b.layer) || (b.notice && b.layer > a.layer);
        if (together) {
          EXPECT_FALSE(Overlap(a.box, b.box)) << a.what << " overlaps " << b.what;
        }
      }
  }

  void Up(const std::string& popup) { ASSERT_TRUE(ShellSession::Shown(popup)) << popup << " is not up"; }
};

TEST_P(EveryScreen, LabelsStayInsideTheirCardsAndTheirPictureAndApart) {
  // The loader, then the menu of a player with both modes still locked and few coins.
  Send(Json{{"cmd", "start"}, {"entry", "loader"}, {"language", language()},
            {"prefs", {{"bestScore", 99999999}, {"isRushUnlocked", 0}, {"isMoveUnlocked", 0}}}});
  Advance(0.2);
  Check("loader");
  Advance(2.0);
  Check("menu, Classic page");
  Tap("SetRushMode");
  Advance(0.6);
  Up("Rush Unlock Tip 1");
  Check("Rush page locked, not enough coins");
  Press("Rush Unlock Tip 1", 0);
  Tap("SetMoveMode");
  Advance(0.6);
  Up("Move Unlock Tip 1");
  Check("Move page locked, not enough coins");
  Press("Move Unlock Tip 1", 0);
  Check("Move page locked");

  // A rich player: the second tips and the unlock notice.
  Boot(Json{{"bestScore", 12345}, {"bestScoreR", 99999999}, {"bestScoreM", 99999999}, {"coins", 999999},
            {"diamond", 99999}, {"isRushUnlocked", 0}, {"isMoveUnlocked", 0}});
  Tap("SetRushMode");
  Advance(0.6);
  Up("Rush Unlock Tip 2");
  Check("Rush unlock offer");
  Press("Rush Unlock Tip 2", 0);
  Up("Unlock Mode Notice");
  Check("unlock notice");
  Press("Unlock Mode Notice", 0);
  Advance(0.5);
  Check("Rush page");
  Tap("SetMoveMode");
  Advance(0.6);
  Up("Move Unlock Tip 2");
  Check("Move unlock offer");
  Press("Move Unlock Tip 2", 0);
  Press("Unlock Mode Notice", 0);
  Advance(0.5);
  Check("Move page");

  // The menu's popups.
  Tap("OpenSettings");
  Advance(0.3);
  Up("Settings");
  Check("settings");
  Tap("OpenPopup");
  Advance(0.3);
  Up("Language Popup");
  Check("language choice");
  Tap("Close Language Popup");
  Advance(0.3);
  Tap("RateUs");
  Advance(0.3);
  Up("Feedback");
  Check("rating");
  Tap("SetStar 3");
  Tap("FeedBack");
  Advance(0.3);
  Check("rating sent");
  Advance(3);
  Tap("Close Settings");
  Advance(0.3);
  Tap("OpenTask");
  Advance(0.3);
  Up("Task");
  Check("task");
  Tap("Close Task");
  Advance(0.3);
  Tap("OpenStore");
  Advance(0.3);
  Up("Store UI");
  Check("store");
  Tap("CloseStore");
  Advance(0.3);
  Tap("ShowLeaderBoard");
  Advance(0.3);
  Check("sign-in or its toast");
  if (ShellSession::Shown("Sign In")) {
    PressButton("Sign In", 1);
    Advance(0.5);
    Check("signed in");
    Tap("ShowLeaderBoard");
    Advance(0.5);
    Check("leaderboard");
  }

  // The game screen with every prop unlocked, one of them used up.
  Game(Json{{"bestScore", 99999999}, {"highestLevel", 25}, {"flash", 0}, {"sameColor", 99}, {"hammer", 99},
            {"diamond", 99999}});
  Advance(1.5);
  Check("game screen");
  Tap("OnclickFlash");
  Advance(0.5);
  Up("BuyLightning UI");
  Check("FengHuoLun's buy page");
  Tap("Close");
  Advance(0.5);
  Tap("OnclickSameColor");
  Advance(0.3);
  Check("HunTianLing's preparation page");
  Tap("OnclickSameColor");
  Advance(0.3);
  Tap("OnclickHammer");
  Advance(0.3);
  Check("HuoJianQiang's preparation page");
  Tap("OnclickHammer");
  Advance(0.3);
  Tap("Pause");
  Advance(0.5);
  Up("Pause Panel");
  Check("pause panel");

  // A prop still locked says so.
  Game(Json{{"bestScore", 10}, {"highestLevel", 1}});
  Advance(1.0);
  Tap("OnclickHammer");
  Advance(0.2);
  Check("locked prop notice");

  // The rule cards and the Rush and Move screens.
  for (const char* mode : {"Rush", "Move"}) {
    Game(Json{{"bestScore", 10}, {"bestScoreR", 99999999}, {"bestScoreM", 99999999}}, mode, Json{{"ruleCard", true}});
    Advance(0.6);
    Check(std::string(mode) + " rule card");
    Game(Json{{"bestScore", 10}}, mode);
    Advance(1.0);
    Check(std::string(mode) + " screen");
  }

  // The end of a Classic round: both resurrection offers, then the results.
  std::vector<SavedRow> rows;
  for (int y = 8; y >= 0; --y) rows.push_back({std::to_string(y), {{0, 4, "Blue"}, {4, y == 8 ? 2 : 3, "Blue"}}});
  const std::string nine = SavedRoundText(99999, 30, 0, 1, rows);
  for (const bool video : {false, true}) {
    Game(Json{{"bestScore", 99999999}, {"diamond", 30}, {"classicProgress", nine}});
    Send(Json{{"cmd", "ads"}, {"fill", video}});
    Advance(video ? 2.1 : 0.1);
    ASSERT_TRUE(Drag(4, 8, 5));
    ASSERT_TRUE(DriverSession::Settle(10));
    Advance(0.3);
    Check("the board flies away");
    Advance(1.3);
    const char* offer = video ? "Rv Resurrect Popup" : "Diamond Resurrect Popup";
    Up(offer);
    Check(offer);
    if (video) {
      // A video closed early says so, then the results come.
      PressButton(offer, 2);
      Advance(3);
      Tap("CloseAdvert");
      Advance(0.3);
      Check("video not finished");
    } else {
      PressButton(offer, 1);
    }
    for (int i = 0; i < 100 && !ShellSession::Shown("Settlement"); ++i) Advance(0.1);
    Up("Settlement");
    Advance(2);
    Check("results");
  }

  // A two-row clear that beats the best score: the combo word, the level-up and the new record,
  // with a prop's page opened while the record shows; then the same clear with a gift on the
  // dropped block, its video offer and its reward.
  for (const bool withGift : {false, true}) {
    std::string round = SavedRound(TwoRowBoard(), 490, 1);  // 10 short of level 2
    if (withGift) {
      const std::size_t dropped = round.find("\"blockname\":\"1_5_1\"");
      const std::size_t gift = round.find("\"gitfactive\":false", dropped);
      round.replace(gift, 18, "\"gitfactive\":true");
    }
    Game(Json{{"bestScore", 491}, {"highestLevel", 25}, {"sameColor", 3}, {"diamond", 30}, {"classicProgress", round}});
    Send(Json{{"cmd", "ads"}, {"fill", true}});
    Advance(2.1);
    ASSERT_TRUE(Drag(5, 1, 7));
    bool armed = false;
    for (int i = 0; i < 40 && !ShellSession::Shown("Rv Popup"); ++i) {
      Advance(0.1);
      if (!withGift && !armed && ShellSession::Shown("NewRecord")) {
        Tap("OnclickSameColor");
        armed = true;
      }
      Check(std::string(withGift ? "a gift's" : "a record") + " clear, " + std::to_string(i));
    }
    if (!withGift) {
      EXPECT_TRUE(armed) << "the clear beat the best score";
      continue;
    }
    Up("Rv Popup");
    Check("gift offer");
    PressButton("Rv Popup", 1);
    Advance(16);
    Tap("CloseAdvert");
    for (int i = 0; i < 10; ++i) {
      Advance(0.1);
      Check("gift paid, " + std::to_string(i));
    }
  }

  // A Rush round that runs out of time ends on the results of a mode.
  Game(Json{{"bestScore", 10}, {"bestScoreR", 1}}, "Rush");
  for (int i = 0; i < 400 && !ShellSession::Shown("New Settlement"); ++i) {
    Advance(1);
    if (ShellSession::Shown("Game Over Text")) Check("the round's end");
  }
  Up("New Settlement");
  Advance(3);
  Check("Rush results");

  for (const char* name : {"Rush Unlock Tip 1", "Rush Unlock Tip 2", "Move Unlock Tip 1", "Move Unlock Tip 2",
                           "Unlock Mode Notice", "Settings", "Language Popup", "Feedback", "Task", "Store UI",
                           "BuyLightning UI", "Pause Panel", "Props Unlock", "Rush Rule", "Move Rule",
                           "Diamond Resurrect Popup", "Rv Resurrect Popup", "Rv Not Finish", "Settlement",
                           "New Settlement", "ScoreTips", "NewRecord", "Rv Popup", "Rv Reward", "Level Up",
                           "Game Over Text", "Toast", "Sign In", "Leaderboard"})
    EXPECT_TRUE(popupsSeen.count(name)) << name << " was never checked";
  EXPECT_GT(labelsChecked, 300);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, ::testing::Values(10, 40, 41), [](const auto& info) {
  return info.param == 10 ? std::string("English") : info.param == 40 ? std::string("Simplified") : std::string("Traditional");
});

}  // namespace
}  // namespace qf::test
