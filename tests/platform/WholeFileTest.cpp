/*
 * Checks that appended bytes are read back unchanged, and that paths which cannot be read or
 * appended to yield errors. Each test works in its own scratch folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/PreferenceStoreTestSupport.h"
#include "platform/WholeFile.h"

namespace qf {
namespace {

TEST(WholeFile, ReadsEveryByteBackAsAppendedIncludingNulsAndCarriageReturns) {
  test::ScratchFolder folder;
  const std::string path = folder.File("log.jsonl");
  // More than one read buffer, so the pieces must be joined in order.
  std::string big(40000, 'x');
  // The letters vary with the offset (a, j, s, b and so on), so swapped pieces would show.
  for (std::size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>('a' + i % 26);
  // The explicit length of 10 keeps the text after the NUL, where a plain C string would end.
  const std::string first = std::string("one\r\n\0two\n", 10);
  ASSERT_TRUE(AppendToFile(path, first));
  ASSERT_TRUE(AppendToFile(path, big));
  const auto back = ReadWholeFile(path);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value(), first + big);
}

TEST(WholeFile, AMissingFileOrAFolderIsAnErrorNamingThePath) {
  test::ScratchFolder folder;
  const std::string missing = folder.File("absent.json");
  const auto read = ReadWholeFile(missing);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find(missing), std::string::npos) << read.error();
  EXPECT_FALSE(ReadWholeFile(folder.Path().string()).ok());
  EXPECT_FALSE(AppendToFile(folder.File("no-such-folder/log.jsonl"), "line\n"));
  EXPECT_FALSE(AppendToFile(folder.Path().string(), "line\n"));
}

}  // namespace
}  // namespace qf
