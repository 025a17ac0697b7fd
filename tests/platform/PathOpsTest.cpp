/*
 * Checks path handling first as plain text and then against real folders, files and links. The
 * text cases need nothing on disk, while the folder test builds a small tree in a scratch folder
 * and asks about each kind of entry in it. Failure is told through return values: a non-empty
 * reason from MakeFolders, no value from FileSize, an empty string from LinkTarget.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/PathOps.h"
#include "platform/PreferenceStoreTestSupport.h"
#include "platform/WholeFile.h"

namespace qf {
namespace {

struct PathCase {
  const char* path;
  const char* parent;
};

class ParentFolderOf : public ::testing::TestWithParam<PathCase> {};

// A doubled separator is dropped whole, so "a//b" gives "a", but the root keeps its slash. A
// trailing slash counts as the last separator, so "a/b/" gives "a/b".
TEST_P(ParentFolderOf, IsEverythingBeforeTheLastSeparator) {
  EXPECT_EQ(ParentFolder(GetParam().path), GetParam().parent) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Paths, ParentFolderOf,
                         ::testing::Values(PathCase{"/home/p/.local/share/Quillfall/prefs.db", "/home/p/.local/share/Quillfall"},
                                           PathCase{"prefs.db", ""}, PathCase{"/prefs.db", "/"},
                                           PathCase{"a//b", "a"}, PathCase{"a/b/", "a/b"}, PathCase{"", ""}));

TEST(PathOps, JoinPutsOneSeparatorBetween) {
  EXPECT_EQ(JoinPath("/data", "Quillfall"), "/data/Quillfall");
  EXPECT_EQ(JoinPath("/data/", "Quillfall"), "/data/Quillfall");
  EXPECT_EQ(JoinPath("", "Quillfall"), "Quillfall");
}

TEST(PathOps, MakeFoldersMakesEveryMissingLevelAndSaysWhyItCannot) {
  test::ScratchFolder scratch;
  const std::string deep = scratch.File("a/b//c");
  EXPECT_EQ(MakeFolders(deep), "");
  EXPECT_TRUE(IsFolder(deep));
  EXPECT_EQ(MakeFolders(deep + "/"), "") << "a folder already there is no failure";
  const std::string file = scratch.File("a/file");
  ASSERT_TRUE(AppendToFile(file, "12345"));
  // A regular file in the way is a failure both as a middle level and as the final one, and it
  // must survive the attempt.
  EXPECT_NE(MakeFolders(file + "/below"), "");
  EXPECT_NE(MakeFolders(file), "");
  EXPECT_TRUE(IsRegularFile(file));
  EXPECT_FALSE(IsFolder(file));
  EXPECT_EQ(FileSize(file), std::optional<std::uintmax_t>(5));
  EXPECT_EQ(FileSize(deep), std::nullopt);
  EXPECT_EQ(FileSize(scratch.File("absent")), std::nullopt);
  EXPECT_TRUE(PathExists(file));
  EXPECT_FALSE(PathExists(scratch.File("absent")));
}

// On Linux "/proc/self/exe" is a link to the running program, so no link has to be made for the
// test.
TEST(PathOps, LinkTargetReadsALinkAndNothingElse) {
  EXPECT_FALSE(LinkTarget("/proc/self/exe").empty());
  EXPECT_EQ(LinkTarget("/"), "");
}

}  // namespace
}  // namespace qf
