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

// fontconfig is loaded only for such a search; it must still find a family that is installed
// and refuse one that is not (it always answers with some face).
TEST(FontLocator, TheSearchAsksFontconfigForTheFamilyItself) {
  const auto wqy = FindFontFace("WenQuanYi Micro Hei", false);
  const auto dejavu = FindFontFace("DejaVu Sans", false);
  if (!wqy && !dejavu) GTEST_SKIP() << "neither family is known to fontconfig here";
  for (const auto& face : {wqy, dejavu}) {
    if (!face) continue;
    EXPECT_EQ(access(face->file.c_str(), R_OK), 0) << face->file;
    EXPECT_FALSE(face->family.empty());
  }
  if (dejavu) {
    const auto bold = FindFontFace("DejaVu Sans", true);
    ASSERT_TRUE(bold);
    EXPECT_TRUE(bold->bold) << bold->file;
  }
  EXPECT_FALSE(FindFontFace("No Such Family Anywhere 1234", false));
}

}  // namespace
}  // namespace qf::test
