/*
 * Pins how a Result holds either a value or an error text, with success kept as a state of its
 * own, and what reading the value of a failure does.
 */
#include "engine/Result.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(Result, OkCarriesTheValueAndNoError) {
  auto r = Result<int>::Ok(42);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value(), 42);
  EXPECT_TRUE(r.error().empty());
  r.value() = 7;
  EXPECT_EQ(r.value(), 7);
}

TEST(Result, FailureIsNotOkEvenForStrings) {
  // With T = std::string a value and an error must not be confused, whatever their text.
  const auto fail = Result<std::string>::Fail("no file");
  EXPECT_FALSE(fail.ok());
  EXPECT_EQ(fail.error(), "no file");

  const auto empty = Result<std::string>::Ok("");
  EXPECT_TRUE(empty.ok());
  EXPECT_EQ(empty.value(), "");

  // A failure without text is still a failure, so ok() cannot be worked out from error() being
  // empty.
  const auto silent = Result<std::string>::Fail("");
  EXPECT_FALSE(silent.ok());
}

TEST(Result, HoldsMoveOnlyValues) {
  auto r = Result<std::unique_ptr<int>>::Ok(std::make_unique<int>(5));
  ASSERT_TRUE(r.ok());
  std::unique_ptr<int> p = std::move(r.value());
  EXPECT_EQ(*p, 5);
}

TEST(ResultDeathTest, ValueOfAFailureStopsTheProgram) {
  // The threadsafe style runs the test binary afresh for the child process, whose stderr must then
  // contain the error text.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto r = Result<int>::Fail("broken save");
  EXPECT_DEATH((void)r.value(), "broken save");
}

}  // namespace
}  // namespace qf
