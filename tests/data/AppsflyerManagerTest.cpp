// Attribution: the SDK starts with the configured key, which never reaches the log; an event's
// name is also its one value.
#include <gtest/gtest.h>

#include <string>

#include "ServicesFixture.h"
#include "data/AppsflyerManager.h"

namespace qf::test {
namespace {

using Event = RecordingAttribution::Event;
// A long and distinctive text, so that finding it in a log line can only mean that the key itself
// was written there.
constexpr const char* kKey = "q7Zr2mXp9LwK4sTn8VbY3c";

struct AppsflyerManagerTest : ServicesFixture {};

TEST_F(AppsflyerManagerTest, InitStartsTheSdkWithTheConfiguredKeyAndNeverLogsIt) {
  AppsflyerManager appsflyer(attribution, kKey, log);
  appsflyer.Init();
  // The event is logged as well, so the search below covers the lines of LogEvent and not just
  // those of Init.
  appsflyer.LogEvent("Play_Classic");
  EXPECT_EQ(attribution.startCount(), 1);
  EXPECT_TRUE(attribution.StartedWith(kKey));
  for (const LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
}

TEST_F(AppsflyerManagerTest, BuildWithoutAKeySaysSoAndDoesNotStartTheSdk) {
  AppsflyerManager appsflyer(attribution, "", log);
  appsflyer.Init();
  EXPECT_EQ(attribution.startCount(), 0);
  // The size has to be asserted before element 0 is read. Exactly one line is expected, and it is
  // not an error, because a build without a key is a permitted setup.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_FALSE(log.Lines()[0].error);
  EXPECT_NE(log.Lines()[0].text.find("no developer key"), std::string::npos);
}

// The name serves as key and value only when the caller passes no values. The second event brings
// its own two, and these go through unchanged with nothing added.
TEST_F(AppsflyerManagerTest, EventNameIsBothTheEventAndItsOnlyValue) {
  AppsflyerManager appsflyer(attribution, kKey, log);
  appsflyer.LogEvent("Enter_Task");
  appsflyer.LogEvent("Use_Item_2", {{"mode", "Rush"}, {"level", "12"}});
  EXPECT_EQ(attribution.events(), (std::vector<Event>{{"Enter_Task", {{"Enter_Task", "Enter_Task"}}},
                                                      {"Use_Item_2", {{"mode", "Rush"}, {"level", "12"}}}}));
}

}  // namespace
}  // namespace qf::test
