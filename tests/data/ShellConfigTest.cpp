/*
 * Checks that the shell configuration loads only when its members are present, of the right type
 * and in range. The shipped file is first compared with the built-in defaults, so a change to a
 * compared value has to be made in both places. The refusal cases then start from one valid
 * object, spoil a single member and expect an error that names it.
 */
#include <gtest/gtest.h>

#include "data/ContentPath.h"
#include "data/ShellConfig.h"
#include "engine/Json.h"

namespace qf {
namespace {

// Each call parses a new object, so a case can change its copy without affecting the others.
Json Shipped() { return ParseJson(R"({"timeStep":0.08,"onStepAngle":30,"loadingTextInterval":0.25,"waitSecs":0.6,
  "rushPrice":30000,"movePrice":100000,"supportEmail":"a@b.example","privacyUrl":"https://p.example",
  "marketUrl":"https://m.example"})").value(); }

TEST(ShellConfig, ShippedFileMatchesTheBuiltInValues) {
  auto loaded = ShellConfig::Load(ContentPath("shell.json"));
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const ShellConfig d = ShellConfig::Defaults();
  EXPECT_EQ(loaded.value().rushPrice, d.rushPrice);
  EXPECT_EQ(loaded.value().movePrice, d.movePrice);
  EXPECT_DOUBLE_EQ(loaded.value().waitSecs, d.waitSecs);
  EXPECT_LE(loaded.value().waitSecs, 1.0) << "the player sees the menu within about a second";
  EXPECT_EQ(loaded.value().supportEmail, d.supportEmail);
  EXPECT_EQ(loaded.value().privacyUrl, d.privacyUrl);
  EXPECT_EQ(loaded.value().marketUrl, d.marketUrl);
}

struct BadMember {
  const char* member;
  Json value;  // null: the member is left out
};

class ShellConfigBad : public ::testing::TestWithParam<BadMember> {};

TEST_P(ShellConfigBad, IsRefusedWithTheMembersName) {
  Json j = Shipped();
  // A null value removes the member, so these cases test absence and not an explicit JSON null.
  if (GetParam().value.is_null())
    j.erase(GetParam().member);
  else
    j[GetParam().member] = GetParam().value;
  auto parsed = ShellConfig::Parse(DumpCompact(j));
  ASSERT_FALSE(parsed.ok());
  // Looking for the name makes sure that the spoiled member caused the refusal and not some other
  // fault in the text.
  EXPECT_NE(parsed.error().find(GetParam().member), std::string::npos) << parsed.error();
}

// The cases cover a missing member, numbers out of range such as 61 for waitSecs, a fractional
// price, wrong types and an empty string.
INSTANTIATE_TEST_SUITE_P(Members, ShellConfigBad,
                         ::testing::Values(BadMember{"waitSecs", nullptr}, BadMember{"waitSecs", 0},
                                           BadMember{"waitSecs", 61}, BadMember{"timeStep", "fast"},
                                           BadMember{"onStepAngle", 400}, BadMember{"rushPrice", 0},
                                           BadMember{"movePrice", -5}, BadMember{"movePrice", 1.5},
                                           BadMember{"supportEmail", ""}, BadMember{"marketUrl", 3}));

TEST(ShellConfig, RefusesWhatIsNotAnObject) {
  // An array is valid JSON but has no members, while the lone brace below fails in the parser
  // itself.
  EXPECT_FALSE(ShellConfig::Parse("[1,2]").ok());
  EXPECT_FALSE(ShellConfig::Parse("{").ok());
}

}  // namespace
}  // namespace qf
