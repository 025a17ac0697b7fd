#include <gtest/gtest.h>
#include <unistd.h>

#include "app/FontLocator.h"

namespace qf::test {
namespace {

TEST(FontLocator, ThePackagedFaceIsTakenAsItIsWithBoldFromTheSameFace) {
  if (access(kPackagedGameFont, R_OK) != 0) GTEST_SKIP() << "the WenQuanYi package is not installed";
  const auto fonts = PackagedGameFonts(kPackagedGameFont);
  ASSERT_TRUE(fonts);
  EXPECT_EQ(fonts->regular.file, kPackagedGameFont);
  EXPECT_EQ(fonts->regular.index, 0);
  EXPECT_FALSE(fonts->regular.bold) << "bold is synthesised: the family has no bold face";
  EXPECT_EQ(fonts->bold.file, fonts->regular.file);
  EXPECT_EQ(fonts->bold.index, fonts->regular.index);
  // The search prefers the packaged file whatever fontconfig would say.
  const auto found = FindGameFonts();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->regular.file, kPackagedGameFont);
}

TEST(FontLocator, AMissingPackagedFileLeavesTheChoiceToTheSearch) {
  EXPECT_FALSE(PackagedGameFonts("/nonexistent/wqy-microhei.ttc"));
  EXPECT_FALSE(PackagedGameFonts(""));
}

}  // namespace
}  // namespace qf::test
