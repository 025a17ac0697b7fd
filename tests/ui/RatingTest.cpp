// The rating offer that comes by itself on the first two days, and the rating popup's rule:
// four stars and more go to the market page, fewer are thanked.
#include <gtest/gtest.h>

#include "support/DriverFixture.h"
#include "support/ShellFixture.h"
#include "engine/ui/Button.h"

namespace qf::test {
namespace {

// Follows the rating popup along two paths. The first tests set the clock, open the Classic game
// screen again and again on one store, and watch firstOpenTime, openTimes and secDayOpenTimes
// decide whether the offer comes. The later ones open the popup by hand from the settings and
// follow the chosen star to a link or a toast. FirstOpening has to run before Reopen, because it
// sets the clock and the store that Reopen goes on with.
struct RatingTest : ::testing::Test, ShellSession {
  // A Classic game screen opened at `now` on a new store, the offer's second passed.
  void FirstOpening(const std::string& now, Json prefs = Json::object()) {
    prefs["bestScore"] = 100;
    Send(Json{{"cmd", "start"}, {"now", now}, {"prefs", prefs}});
    Advance(1.1);
  }
  // The app started again on the same store: one more opening of the Classic game screen.
  void Reopen() {
    Send(R"({"cmd":"restart_app"})");
    Advance(1.1);
  }
  bool Offered() { return Shown("Feedback"); }
};

TEST_F(RatingTest, OffersAtTheSecondOpeningOfTheFirstDayOnly) {
  FirstOpening("05/10/2026 09:00:00");
  EXPECT_FALSE(Offered());
  Json p = Prefs();
  EXPECT_EQ(p["firstOpenTime"], "05/10/2026 09:00:00");
  EXPECT_EQ(p["openTimes"], 1);
  EXPECT_EQ(p["secDayOpenTimes"], 0);
  Send(R"({"cmd":"restart_app"})");
  // Reopen is spelt out here to look on both sides of the wait: nothing at 0.9 s, the offer at 1.1
  // s.
  Advance(0.9);
  EXPECT_FALSE(Offered()) << "the offer waits a second";
  Advance(0.2);
  EXPECT_TRUE(Offered());
  // The third opening is past the second, so the day makes no further offer.
  Reopen();
  EXPECT_FALSE(Offered());
  EXPECT_EQ(Prefs()["openTimes"], 3);
  EXPECT_EQ(Prefs()["firstOpenTime"], "05/10/2026 09:00:00") << "written once";
}

TEST_F(RatingTest, AFirstEveningAndTheMorningAfterOfferOnTheSecondDay) {
  FirstOpening("05/10/2026 23:59:00");
  // 23:59:00 plus 1.1 s plus 60 s is just after midnight. The calendar date decides, not 24 hours
  // passed.
  Advance(60);  // past midnight
  Reopen();
  EXPECT_FALSE(Offered()) << "not the first day any more";
  EXPECT_EQ(Prefs()["secDayOpenTimes"], 1);
  Reopen();
  EXPECT_TRUE(Offered());
  EXPECT_EQ(Prefs()["secDayOpenTimes"], 2);
  Reopen();
  EXPECT_FALSE(Offered());
}

TEST_F(RatingTest, NeverOffersFromTheThirdDayOn) {
  // Two dates after the first opening, with both counters one short of an offer. The second-day
  // count must fall to 0 and not reach 2.
  FirstOpening("05/10/2026 09:00:00", Json{{"firstOpenTime", "05/08/2026 09:00:00"}, {"openTimes", 1},
                                           {"secDayOpenTimes", 1}});
  EXPECT_FALSE(Offered());
  EXPECT_EQ(Prefs()["secDayOpenTimes"], 0);
  Reopen();
  EXPECT_FALSE(Offered());
}

TEST_F(RatingTest, RushAndMoveOpeningsCountNothing) {
  Send(Json{{"cmd", "start"}, {"mode", "Rush"}, {"prefs", {{"bestScore", 100}}}});
  Advance(1.1);
  const Json p = Prefs();
  // Absent, not zero: a Rush opening does not even create the keys.
  EXPECT_FALSE(p.contains("openTimes"));
  EXPECT_FALSE(p.contains("firstOpenTime"));
}

// Prefs with an unreadable key and what one opening makes of them. An openTimes of -4 counts as
// none, so the opening leaves 1.
struct BadKeys {
  Json prefs;
  int openTimesAfter;
  std::string firstOpenTime;  // as stored afterwards
};

class RatingBadKeys : public RatingTest, public ::testing::WithParamInterface<BadKeys> {};

TEST_P(RatingBadKeys, UnreadableKeysCountAsAbsentWithOneErrorLine) {
  const BadKeys& c = GetParam();
  FirstOpening("05/10/2026 09:00:00", c.prefs);
  const Json p = Prefs();
  EXPECT_EQ(p["openTimes"], c.openTimesAfter);
  EXPECT_EQ(p["firstOpenTime"], c.firstOpenTime);
  int lines = 0;
  // Counts only the lines of the rating prompt, whatever else was logged.
  for (const std::string& l : ErrorLines()) lines += l.find("rating prompt") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// The second row has the right form but no such month or day. In the last row only openTimes is
// bad, and the readable 08:00:00 is kept: each key is judged by itself.
INSTANTIATE_TEST_SUITE_P(Stored, RatingBadKeys,
                         ::testing::Values(BadKeys{Json{{"firstOpenTime", "yesterday"}}, 1, "05/10/2026 09:00:00"},
                                           BadKeys{Json{{"firstOpenTime", "13/45/2026 09:00:00"}}, 1,
                                                   "05/10/2026 09:00:00"},
                                           BadKeys{Json{{"openTimes", -4}}, 1, "05/10/2026 09:00:00"},
                                           BadKeys{Json{{"firstOpenTime", "05/10/2026 08:00:00"}, {"openTimes", -1}},
                                                   1, "05/10/2026 08:00:00"}));

// Reaches the popup through the settings, so the opening counters play no part here.
struct FeedbackTest : ::testing::Test, ShellSession {
  void OpenRating() {
    StartMenu();
    Tap("OpenSettings");
    Advance(0.3);
    Tap("RateUs");
    Advance(0.3);
    ASSERT_TRUE(Shown("Feedback"));
  }
};

TEST_F(FeedbackTest, SubmitWakesOnceAStarIsChosen) {
  OpenRating();
  Tap("FeedBack");
  EXPECT_TRUE(Shown("Feedback")) << "no star yet: the button does nothing";
  Tap("SetStar 2");
  Tap("FeedBack");
  Advance(0.3);
  EXPECT_FALSE(Shown("Feedback"));
}

TEST_F(FeedbackTest, FourStarsOpenTheMarketPage) {
  OpenRating();
  // Empties the record, so the two click sounds counted below are those of the star and of the
  // submit button.
  Events();
  Tap("SetStar 4");
  Tap("FeedBack");
  Advance(0.3);
  const Json e = Events();
  EXPECT_EQ(e["urls"], Json::array({"https://quillfall.example/rate"}));
  EXPECT_EQ(Count(e["sounds"], "点击"), 2);
  // The rating popup has closed and the settings it was opened from are still there.
  EXPECT_EQ(State()["popups"], Json::array({"Settings"}));
}

TEST_F(FeedbackTest, ThreeStarsAreThankedWithAToast) {
  OpenRating();
  Events();
  Tap("SetStar 5");
  // The last star tapped counts: the earlier 5 would have opened the market page.
  Tap("SetStar 3");
  Tap("FeedBack");
  Advance(0.3);
  EXPECT_TRUE(Events()["urls"].empty());
  EXPECT_EQ(State()["popups"], Json::array({"Settings", "Toast"}));
  EXPECT_EQ(FindPopup("Toast")->labelSlots.at(0)->text, "Thank you for your feedback!");
  Advance(2.0);
  EXPECT_FALSE(Shown("Toast")) << "the toast goes by itself";
}

TEST_F(FeedbackTest, ContactAndPrivacyOpenTheirAddresses) {
  StartMenu();
  Tap("OpenSettings");
  Advance(0.3);
  Events();
  Tap("ContactUs");
  Tap("OpenPrivacy");
  // In the order of the taps, with the spaces of the subject written as %20.
  EXPECT_EQ(Events()["urls"], Json::array({"mailto:support@quillfall.example?subject=Contact%20Us%20From%20Quillfall",
                                           "https://quillfall.example/privacy"}));
}

TEST_F(FeedbackTest, ABadLinkIsDroppedOnceAtLoadAndItsControlDoesNothing) {
  for (const char* privacy : {"javascript:alert(1)", "file:///etc/passwd", "https://quillfall.example/\nSet-Cookie: x",
                              "data:text/html,hi", "quillfall.example/privacy"}) {
    SCOPED_TRACE(privacy);
    StartMenu(Json{{"bestScore", 100}},
              Json{{"shell", Json{{"privacyUrl", privacy},
                                  {"supportEmail", "help@quillfall.example\r\nBcc: all@elsewhere.example"},
                                  {"marketUrl", "market://details?id=quillfall"}}}});
    const std::vector<std::string> errors = ErrorLines();
    // Must stop the test on a wrong count, since both entries are read by index next.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    // A search that may only match at position 0 tests how the line begins.
    EXPECT_EQ(errors[0].rfind("shell.json: supportEmail dropped", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("shell.json: privacyUrl dropped", 0), 0u) << errors[1];
    Tap("OpenSettings");
    Advance(0.3);
    Events();
    Tap("ContactUs");
    Tap("OpenPrivacy");
    Tap("RateUs");
    Advance(0.3);
    Tap("SetStar 5");
    Tap("FeedBack");
    Advance(0.3);
    EXPECT_EQ(Events()["urls"], Json::array({"market://details?id=quillfall"})) << "only the sound link goes out";
    // The lines of the load were taken by the first call, so an empty list means the taps added
    // none.
    EXPECT_TRUE(ErrorLines().empty()) << "said once, at load";
  }
}

}  // namespace
}  // namespace qf::test
