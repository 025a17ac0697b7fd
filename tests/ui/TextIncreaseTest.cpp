/*
 * Runs the UI's counting text through whole counts and checks the values it shows against lists
 * worked out beforehand. The tests call Begin(), add a Text to a new object, start TextIncrease as
 * a coroutine on ui() and then step frames. The parameterized test records the full sequence,
 * while the others look at the timing of the last step, at two counts sharing one text and at a
 * text destroyed midway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/GameScreenFixture.h"

namespace qf::test {
namespace {

struct CountCase {
  const char* name;
  int from, to;
  float seconds;
  const char* prefix;
  std::vector<std::string> shown;  // every value the text takes, in order
};

// Stops short of `to` and then adds it once, so an uneven range still ends exactly: 0 to 45 by 2
// gives 0, 2, ... 44, 45. When `from` is below `to`, `step` must be above zero or the loop would
// not end.
std::vector<std::string> Numbers(const char* prefix, int from, int to, int step) {
  std::vector<std::string> v;
  for (int n = from; n < to; n += step) v.push_back(prefix + std::to_string(n));
  v.push_back(prefix + std::to_string(to));
  return v;
}

class CountUp : public GameScreenFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountUp, StepsEveryTwentiethOfASecond) {
  const CountCase& c = GetParam();
  Begin();
  auto& text = scene().CreateObject("counter")->AddComponent<Text>();
  ui().StartCoroutine(ui().TextIncrease(&text, c.from, c.to, c.seconds, c.prefix));
  // Read before a frame runs, because the coroutine writes its first value as it starts. Without
  // this the leading 0 would be missed.
  std::vector<std::string> shown{text.text};
  // Four seconds, enough for the longest case: 0 to 59 by 1 takes 59 steps of 0.05 s, or 2.95 s.
  for (int i = 0; i < 60 * 4; ++i) {
    Frames(1);
    if (text.text != shown.back()) shown.push_back(text.text);
  }
  EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountUp,
                         ::testing::Values(CountCase{"OneByOne", 0, 29, 1.5f, "", Numbers("", 0, 29, 1)},
                                           // 59 / 30 steps is 1.97: the step is truncated to 1, not rounded to 2.
                                           CountCase{"TruncatedStep", 0, 59, 1.5f, "", Numbers("", 0, 59, 1)},
                                           CountCase{"ByTens", 0, 300, 1.5f, "", Numbers("", 0, 300, 10)},
                                           // The results page's coins: score / 20 per step, truncated.
                                           CountCase{"Prefixed", 0, 45, 1.0f, "Coins: ", Numbers("Coins: ", 0, 45, 2)},
                                           CountCase{"Decrease", 50, 10, 1.5f, "", {"10"}},
                                           CountCase{"NoChange", 7, 7, 1.5f, "", {"7"}},
                                           CountCase{"NoTime", 0, 5, 0.f, "", {"5"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScreenFixture, CountUpReachesItsTargetAfterItsLastStep) {
  Begin();
  auto& text = scene().CreateObject("counter")->AddComponent<Text>();
  ui().StartCoroutine(ui().TextIncrease(&text, 0, 29, 1.5f, ""));
  Frames(3 * 28);  // 28 steps of 0.05 s at 60 frames a second
  EXPECT_EQ(text.text, "28");
  Frames(3);
  EXPECT_EQ(text.text, "29");
}

TEST_F(GameScreenFixture, TwoCountUpsOnOneTextBothRunToTheirEnds) {
  Begin();
  auto& text = scene().CreateObject("counter")->AddComponent<Text>();
  ui().StartCoroutine(ui().TextIncrease(&text, 0, 100, 1.0f, ""));  // steps of 5, 20 steps
  Frames(3 * 10);
  ui().StartCoroutine(ui().TextIncrease(&text, 0, 4, 1.5f, ""));  // steps of 1, ends first
  // In these four steps the first count goes from 50 to 70, but the second writes after it in the
  // same frame.
  Frames(3 * 4);
  EXPECT_EQ(text.text, "4") << "the second count wrote its end over the first's step";
  // The first count stands at 70, so its last six steps need 0.3 s.
  Seconds(0.75);
  EXPECT_EQ(text.text, "100") << "the first went on to its own end";
}

TEST_F(GameScreenFixture, CountUpStopsQuietlyWhenItsTextGoes) {
  Begin();
  GameObject* o = scene().CreateObject("counter");
  auto& text = o->AddComponent<Text>();
  ui().StartCoroutine(ui().TextIncrease(&text, 0, 300, 1.5f, ""));
  // Two steps in, so the count is at 20 of 300 when its object is destroyed.
  Frames(6);
  engine().Destroy(o);
  Seconds(2);  // would write into a dead text if it went on
  EXPECT_EQ(engine().scheduler().RoutineCount(ui().id()), 0);
}

}  // namespace
}  // namespace qf::test
