/*
 * Checks that the game screen's widgets show the right score, level, multiplier, prop buttons,
 * mouth, frame and video icon. A test first writes the prefs it needs, then calls Begin to bring
 * up a round from them, then calls the controller through ui() and reads the scene objects back.
 * Prefs therefore have to be set before Begin; later changes are made on the shared inventory and
 * followed by an update call. Most of the checks come right after a call, with no frame in
 * between, so the calls have to take effect at once.
 */
#include <gtest/gtest.h>

#include "data/MasterManager.h"
#include "engine/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/GameScreenFixture.h"
#include "ui/PropIndicator.h"

namespace qf::test {
namespace {

std::string ChildText(GameObject* o, const char* child) {
  GameObject* c = o ? o->FindChild(child) : nullptr;
  const Text* t = c ? c->GetComponent<Text>() : nullptr;
  return t ? t->text : "<none>";
}

// level3 is the whole label for level 3, because the word around the number changes with the
// language too.
struct LanguageCase {
  int language;
  const char* level3;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HudTexts : public GameScreenFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(HudTexts, ScoreLevelAndMultiplierShowWhatTheBoardReports) {
  // Set before Begin, so that the screen comes up in this language.
  prefs.SetInt("language", GetParam().language);
  Begin();
  ui().UpdateScore(1234);
  ui().UpdateLevel(3);
  ui().UpdateWeight(4);
  ui().SetLevelIndicator(0.25f);

  EXPECT_EQ(ui().scoreText->text, "1234");
  EXPECT_EQ(ui().levelText->text, GetParam().level3);
  EXPECT_EQ(ChildText(ui().weight, "Text"), "x4");  // no space between the x and the number
  // The level also goes to the background's animator, which takes it as an integer parameter and
  // not as text.
  EXPECT_EQ(ui().mapBg->GetInteger("level"), 3);
  EXPECT_FLOAT_EQ(ui().slider->value(), 0.25f);
  // The controller keeps the plain numbers beside the texts, and both must agree after each
  // update.
  EXPECT_EQ(ui().shownScore, 1234);
  EXPECT_EQ(ui().shownLevel, 3);
  EXPECT_EQ(ui().shownWeight, 4);
}

INSTANTIATE_TEST_SUITE_P(Languages, HudTexts,
                         ::testing::Values(LanguageCase{10, "Level 3"}, LanguageCase{40, "等级 3"},
                                           LanguageCase{41, "等級 3"}));

TEST_F(GameScreenFixture, RoundStartFillsTheHudFromTheBoard) {
  // The saved round carries a score of 50. No update is called by the test, so the values below
  // must come from the start of the round itself.
  prefs.SetString("classicProgress", TwoRowComboRound(50));
  Begin();
  EXPECT_EQ(ui().scoreText->text, "50");
  EXPECT_EQ(ui().levelText->text, "Level 1");
  EXPECT_EQ(ChildText(ui().weight, "Text"), "x1");
}

// The locks are listed in the order fengHuoLun, hunTianLing, huoJianQiang, the same order in which
// the test walks the buttons.
struct PropCase {
  int highestLevel;
  bool firstLocked, secondLocked, thirdLocked;
};

class PropButtons : public GameScreenFixture, public ::testing::WithParamInterface<PropCase> {};

TEST_P(PropButtons, OpenAtLevelsThreeTenAndTwenty) {
  const PropCase& c = GetParam();
  prefs.SetInt("highestLevel", c.highestLevel);
  // Three different counts, so that a button reading another prop's count is noticed: flash
  // belongs to fengHuoLun, sameColor to hunTianLing, hammer to huoJianQiang. The 0 is there to
  // bring up the plus sign.
  prefs.SetInt("flash", 2);
  prefs.SetInt("sameColor", 0);
  prefs.SetInt("hammer", 5);
  Begin();
  struct Seen {
    PropIndicator* p;
    bool locked;
    const char* count;  // what the badge shows once open
    bool plus;
  };
  for (const Seen s :
       {Seen{ui().fengHuoLunProp, c.firstLocked, "2", false}, Seen{ui().hunTianLingProp, c.secondLocked, "0", true},
        Seen{ui().huoJianQiangProp, c.thirdLocked, "5", false}}) {
    // Stops the test here, since the lines below go through the pointer.
    ASSERT_NE(s.p, nullptr);
    SCOPED_TRACE(s.p->gameObject().name());
    EXPECT_EQ(s.p->lockMask->activeSelf(), s.locked);
    // Under a lock, the plus sign and the number are not checked.
    if (s.locked) continue;
    EXPECT_EQ(s.p->plus->activeSelf(), s.plus);
    EXPECT_EQ(s.p->numText->text, s.count);
  }
}

// Each opening level is tried just below and exactly on it: 2 and 3, 9 and 10, 19 and 20. 0 and 35
// stand for the far ends.
INSTANTIATE_TEST_SUITE_P(HighestLevels, PropButtons,
                         ::testing::Values(PropCase{0, true, true, true}, PropCase{2, true, true, true},
                                           PropCase{3, false, true, true}, PropCase{9, false, true, true},
                                           PropCase{10, false, false, true}, PropCase{19, false, false, true},
                                           PropCase{20, false, false, false}, PropCase{35, false, false, false}));

TEST_F(GameScreenFixture, PropButtonsFollowTheInventoryWhenAskedAgain) {
  prefs.SetInt("highestLevel", 2);
  Begin();
  ASSERT_TRUE(ui().fengHuoLunProp->lockMask->activeSelf());
  // Writes to the live inventory, not to the prefs, which have already served their purpose in
  // Begin.
  Inventory* inv = MasterManager::Inventory();
  // 3 is the first level at which this prop is open, so the lock must go on the next update.
  inv->highestLevel = 3;
  inv->flash = 7;
  ui().UpdatePropIndicators();
  EXPECT_FALSE(ui().fengHuoLunProp->lockMask->activeSelf());
  EXPECT_EQ(ui().fengHuoLunProp->numText->text, "7");
  inv->flash = 0;  // spent: the "+" shows and the old number stays under it
  ui().UpdatePropIndicators();
  EXPECT_TRUE(ui().fengHuoLunProp->plus->activeSelf());
  EXPECT_EQ(ui().fengHuoLunProp->numText->text, "7");
}

TEST_F(GameScreenFixture, ArmingAPropLightsItsButton) {
  Begin();
  ui().ActivateHunTianLing();
  EXPECT_TRUE(ui().hunTianLing->GetBool("isActive"));
  // The state has changed right after the call, without a frame being run.
  EXPECT_EQ(ui().hunTianLing->state(), "Active");
  for (GameObject* v : ui().hunTianLingVFX) EXPECT_TRUE(v->activeSelf());
  // Arming one prop must leave the effects of the others off.
  EXPECT_FALSE(ui().fengHuoLunVFX.front()->activeSelf());
  ui().DeactivateHunTianLing();
  EXPECT_EQ(ui().hunTianLing->state(), "Idle");
  for (GameObject* v : ui().hunTianLingVFX) EXPECT_FALSE(v->activeSelf());
}

TEST_F(GameScreenFixture, MouthTakesItsThreeStates) {
  Begin();
  struct Step {
    void (ClassicUiController::*op)();
    int state;
    bool open;
  };
  // The steps run in order on one controller, so each starts from the state before it. A biting
  // mouth still counts as open; only state 3 closes it.
  for (const Step s : {Step{&ClassicUiController::OpenMouse, 1, true}, Step{&ClassicUiController::MouseBite, 2, true},
                       Step{&ClassicUiController::CloseMouse, 3, false}}) {
    (ui().*s.op)();
    EXPECT_EQ(ui().mouse->GetInteger("MouseState"), s.state);
    EXPECT_EQ(ui().mouthOpen, s.open);
  }
}

TEST_F(GameScreenFixture, FrameIsRedExactlyWhileItPlaysTheRedlightClip) {
  Begin();
  EXPECT_FALSE(ui().IsFrameRed());
  // The trigger goes straight to the animator, past the controller. IsFrameRed can answer rightly
  // only by asking what the animator is playing, not by a flag of its own.
  ui().mapFrame->SetTrigger("turn red");
  EXPECT_TRUE(ui().IsFrameRed());
  ui().mapFrame->SetTrigger("turn blue");
  EXPECT_FALSE(ui().IsFrameRed());
}

TEST_F(GameScreenFixture, VideoIconShowsAndHides) {
  Begin();
  ASSERT_NE(ui().rvIcon, nullptr);
  // Hidden first and then shown, so both checks need a real switch whatever state the icon began
  // in.
  ui().HideRvButton();
  EXPECT_FALSE(ui().rvIcon->activeSelf());
  ui().ShowRvButton();
  EXPECT_TRUE(ui().rvIcon->activeSelf());
}

}  // namespace
}  // namespace qf::test
