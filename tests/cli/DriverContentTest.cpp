// The authored content is read once per driver: every start and restart of a long script plays
// on the configuration and sound table read at the first, and logs what reading them logged.
#include <gtest/gtest.h>

#include <string>

#include "cli/Driver.h"
#include "engine/Json.h"
#include "platform/NamedSounds.h"

namespace qf {
namespace {

TEST(DriverContent, IsReadAtTheFirstStartAndKeptForEveryLaterOne) {
  Driver driver;
  EXPECT_EQ(driver.contentReads(), 0);
  driver.Handle(R"({"cmd":"start","mode":"Classic"})");
  const std::string firstLog = driver.Handle(R"({"cmd":"log"})");
  ASSERT_NE(driver.sounds(), nullptr);
  EXPECT_EQ(driver.contentReads(), 1);

  for (const char* start : {R"({"cmd":"start","mode":"Rush"})", R"({"cmd":"start","entry":"loader"})"}) {
    SCOPED_TRACE(start);
    ASSERT_EQ(ParseJson(driver.Handle(start)).value()["ok"], true);
    EXPECT_EQ(driver.Handle(R"({"cmd":"log"})"), firstLog) << "a start logs as the first one did";
    driver.Handle(R"({"cmd":"restart_app"})");
  }
  EXPECT_EQ(driver.contentReads(), 1);
  // Each session still has its sounds.
  ASSERT_NE(driver.sounds(), nullptr);
  EXPECT_EQ(driver.Handle(R"({"cmd":"start","mode":"Move"})"), R"({"ok":true})");
  EXPECT_EQ(driver.contentReads(), 1);
}

}  // namespace
}  // namespace qf
