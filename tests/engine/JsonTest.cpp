/*
 * Checks how values are written to JSON text and read back: member order, UTF-8, typed reads,
 * dates and enums. Bad input has to come back as a failed Result with a message and never as an
 * exception, so the failure tests wrap the call in ASSERT_NO_THROW and then look at the Result.
 * The success tests compare the exact compact text or go through text and back. The typed readers
 * are strict and don't convert one JSON type into another.
 */
#include "engine/Json.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/DateTime.h"

namespace qf {
namespace {

TEST(Json, MemberOrderSurvivesDumpAndParse) {
  Json obj;
  // The names are added out of alphabetical order on purpose, here and in the nested object, since
  // a sorted map would write a, m, z.
  obj["z"] = 1;
  obj["a"] = "two";
  obj["m"] = Json::array({3, Json{{"y", true}, {"b", nullptr}}});
  const std::string first = DumpCompact(obj);
  EXPECT_EQ(first, R"({"z":1,"a":"two","m":[3,{"y":true,"b":null}]})");

  const auto parsed = ParseJson(first);
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  // Comparing text, not Json values, makes a changed member order show.
  EXPECT_EQ(DumpCompact(parsed.value()), first);
}

TEST(Json, DumpKeepsUtf8AsIsAndStillEscapesControls) {
  const Json obj = {{"名", "中文 繁體"}, {"q", "a\"b\\c\n"}};
  EXPECT_EQ(DumpCompact(obj), "{\"名\":\"中文 繁體\",\"q\":\"a\\\"b\\\\c\\n\"}");
}

TEST(Json, DumpOfBrokenUtf8GivesReadableJson) {
  // The byte 0xFF can't occur in UTF-8. The dump puts the replacement character U+FFFD, bytes EF
  // BF BD, in its place, so the text can be parsed again.
  const Json obj = {{"s", std::string("ok\xff")}};
  std::string text;
  ASSERT_NO_THROW(text = DumpCompact(obj));
  EXPECT_EQ(text, "{\"s\":\"ok\xEF\xBF\xBD\"}");
  EXPECT_TRUE(ParseJson(text).ok());
}

TEST(Json, MalformedTextsAreErrorsNotExceptions) {
  // The entries with a NUL inside give their length, because a string built from the bare literal
  // would end at the NUL and become a different case: the first is 7 characters plus the NUL, 8 in
  // all.
  const std::string kBad[] = {
      "",
      "   ",
      "{",
      "[1,2",
      "{\"a\":}",
      "{\"a\" 1}",
      "{'a':1}",
      "{\"a\":1,}",
      "[1,]",
      "nul",
      "01",
      "1 2",
      "{} x",
      "\"unterminated",
      "\"bad \xff utf8\"",
      "\"tab\tinside\"",
      "// comment\n{}",
      "NaN",
      std::string("{\"a\":1}\0", 8),     // the library alone stops at a NUL and accepts these
      std::string("[1]\0[2]", 7),
      std::string("\0", 1),
  };
  for (const auto& text : kBad) {
    // This starting error lacks the words "parse error", so it can't satisfy the check on the
    // message below.
    Result<Json> r = Result<Json>::Fail("not run");
    ASSERT_NO_THROW(r = ParseJson(text)) << text;
    EXPECT_FALSE(r.ok()) << '"' << text << '"';
    EXPECT_NE(r.error().find("parse error"), std::string::npos) << r.error();
  }
}

TEST(Json, ReadIntAcceptsOnlyInt32Integers) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
  // minus applies. 1.0 and 1e2 are whole in value but are still refused, since the form of the
  // number counts. The last three cases have no member "v": one object lacks it, and the other two
  // aren't objects.
  const Case kCases[] = {
      {R"({"v":0})", true, 0},
      {R"({"v":-0})", true, 0},
      {R"({"v":2147483647})", true, 2147483647},
      {R"({"v":-2147483648})", true, -2147483647 - 1},
      {R"({"v":2147483648})", false, 0},
      {R"({"v":-2147483649})", false, 0},
      {R"({"v":4294967297})", false, 0},  // would wrap to 1
      {R"({"v":18446744073709551615})", false, 0},
      {R"({"v":1.0})", false, 0},
      {R"({"v":1e2})", false, 0},
      {R"({"v":"1"})", false, 0},
      {R"({"v":true})", false, 0},
      {R"({"v":null})", false, 0},
      {R"({"v":[1]})", false, 0},
      {R"({"w":1})", false, 0},
      {R"([1])", false, 0},
      {R"(1)", false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto json = ParseJson(c.text);
    ASSERT_TRUE(json.ok()) << json.error();
    Result<int> r = Result<int>::Fail("not run");
    ASSERT_NO_THROW(r = ReadInt(json.value(), "v"));
    // An ASSERT, so that a failed result is not asked for its value below.
    ASSERT_EQ(r.ok(), c.ok) << r.error();
    if (c.ok) EXPECT_EQ(r.value(), c.value);
    else EXPECT_FALSE(r.error().empty());
  }
}

TEST(Json, ReadStringAndBoolDoNotCoerce) {
  const auto json = ParseJson(R"({"s":"text","e":"","b":false,"n":0,"one":1,"t":"true","nul":null})");
  ASSERT_TRUE(json.ok());
  const Json& j = json.value();

  EXPECT_EQ(ReadString(j, "s").value(), "text");
  // A string that is present but empty is a success, unlike a missing one.
  EXPECT_EQ(ReadString(j, "e").value(), "");
  for (const char* m : {"b", "n", "nul", "missing"}) EXPECT_FALSE(ReadString(j, m).ok()) << m;

  EXPECT_FALSE(ReadBool(j, "b").value());
  // 0, 1 and "true" could all be taken for a bool, but only a JSON true or false counts.
  for (const char* m : {"n", "one", "t", "nul", "missing"}) EXPECT_FALSE(ReadBool(j, m).ok()) << m;

  // The array and the bare string hold the very name asked for, yet neither is an object, so the
  // reads have to fail.
  EXPECT_FALSE(ReadString(Json::array({"s"}), "s").ok());
  EXPECT_FALSE(ReadBool(Json("b"), "b").ok());
}

TEST(Json, ErrorsNameTheMember) {
  // "Value" has the wrong type and "Type" is missing; both kinds of error must quote the name.
  const Json j = {{"Value", "7"}};
  EXPECT_NE(ReadInt(j, "Value").error().find("\"Value\""), std::string::npos);
  EXPECT_NE(ReadInt(j, "Type").error().find("\"Type\""), std::string::npos);
}

TEST(Json, DateTimesAreStringsInTheSavedForm) {
  // Day 27 can't be a month, so swapping the two in the month-first saved form would show.
  const std::int64_t ticks = CivilToTicks({2021, 4, 27, 18, 5, 9, 0});
  Json record;
  record["Type"] = 3;
  record["DateTime"] = DateTimeToJson(ticks);
  EXPECT_EQ(DumpCompact(record), R"({"Type":3,"DateTime":"04/27/2021 18:05:09"})");

  const auto parsed = ParseJson(DumpCompact(record));
  ASSERT_TRUE(parsed.ok());
  const auto back = DateTimeFromJson(parsed.value()["DateTime"]);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value(), ticks);

  // Sub-second parts are not saved.
  EXPECT_EQ(DateTimeFromJson(DateTimeToJson(ticks + 9'999'999)).value(), ticks);
}

TEST(Json, BadDateTimesAreErrors) {
  // The cases are a number, a year-first date, an empty string, null, a day that doesn't exist and
  // an array around a valid date. 02/30/2021 has the right form, so the calendar must be checked
  // as well as the pattern.
  const Json kBad[] = {Json(637551435090000000LL), Json("2021-04-27 18:05:09"), Json(""), Json(nullptr),
                       Json("02/30/2021 00:00:00"), Json::array({"04/27/2021 18:05:09"})};
  for (const auto& j : kBad) {
    Result<std::int64_t> r = Result<std::int64_t>::Fail("not run");
    ASSERT_NO_THROW(r = DateTimeFromJson(j));
    EXPECT_FALSE(r.ok()) << j.dump();
    EXPECT_FALSE(r.error().empty());
  }
}

// The gap and the negative value tell the stored integer from the position in the list: Green is
// second but must be saved as 3.
enum class Colour { Red = 0, Green = 3, Minus = -2 };

TEST(Json, EnumsAreTheirIntegers) {
  EXPECT_EQ(DumpCompact(Json::array({EnumToJson(Colour::Red), EnumToJson(Colour::Green), EnumToJson(Colour::Minus)})),
            "[0,3,-2]");
  const Json obj = {{"Status", EnumToJson(Colour::Green)}};
  EXPECT_EQ(ReadInt(obj, "Status").value(), 3);
}

}  // namespace
}  // namespace qf
