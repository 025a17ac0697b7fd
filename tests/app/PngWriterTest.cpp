/*
 * Builds small synthetic pictures, encodes them to PNG and decodes them again, expecting every
 * pixel byte back unchanged. Make supplies the pictures; the parameterised round trip stays in
 * memory, while the two WritePng tests aim at paths under QF_TEST_BINARY_DIR. DecodePng reports
 * trouble in its error string, so that is asserted empty before the decoded pixels are compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/PngWriter.h"
#include "AppTestSupport.h"

namespace qf::test {
namespace {

enum class Pattern { Flat, Gradient, Noise, Stripes };

// Fills the pixels row by row, with the channels of a pixel side by side. The fixed seed makes
// noise pictures identical in every run.
Image Make(int w, int h, int channels, Pattern pattern) {
  Image img{w, h, channels, {}};
  std::uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c) {
        std::uint8_t v = 0;
        switch (pattern) {
          case Pattern::Flat: v = static_cast<std::uint8_t>(40 + c * 50); break;
          case Pattern::Gradient: v = static_cast<std::uint8_t>((x * 7 + y * 3 + c * 40) & 0xFF); break;
          case Pattern::Noise:
            // Unsigned arithmetic wraps modulo 2^32 by definition. The top byte is taken because
            // the low bits of such a generator repeat quickly.
            seed = seed * 1664525u + 1013904223u;
            v = static_cast<std::uint8_t>(seed >> 24);
            break;
          // Bands three pixels wide that swap on each row: in row 0, x 0 to 2 gives 5 and x 3 to 5
          // gives 250; row 1 is the reverse.
          case Pattern::Stripes: v = static_cast<std::uint8_t>(((x / 3 + y) % 2) ? 250 : 5); break;
        }
        img.pixels.push_back(v);
      }
  return img;
}

struct RoundTrip {
  int w, h, channels;
  Pattern pattern;
};

class PngRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixelsWithValidChunks) {
  const RoundTrip& c = GetParam();
  const Image img = Make(c.w, c.h, c.channels, c.pattern);
  auto png = EncodePng(img);
  ASSERT_TRUE(png.ok()) << png.error();
  const DecodedPng back = DecodePng(png.value());
  ASSERT_EQ(back.error, "");
  EXPECT_EQ(back.chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  EXPECT_EQ(back.image.width, c.w);
  EXPECT_EQ(back.image.height, c.h);
  EXPECT_EQ(back.image.channels, c.channels);
  EXPECT_EQ(back.image.pixels, img.pixels);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngRoundTrip,
                         ::testing::Values(RoundTrip{1, 1, 3, Pattern::Flat}, RoundTrip{3, 2, 3, Pattern::Noise},
                                           RoundTrip{17, 5, 4, Pattern::Noise}, RoundTrip{64, 48, 3, Pattern::Gradient},
                                           RoundTrip{33, 40, 4, Pattern::Stripes}, RoundTrip{200, 3, 3, Pattern::Flat}));

TEST(PngWriter, RefusesPicturesItCannotDescribe) {
  struct Bad {
    Image img;
    const char* why;
  };
  // The 8 bytes fit 2 x 2 x 2, so only the channel count is at fault there; 11 and 17 bytes miss
  // the required 12 and 16 by one.
  const Bad cases[] = {{{0, 4, 3, {}}, "no width"},
                       {{4, 0, 3, {}}, "no height"},
                       {{2, 2, 2, std::vector<std::uint8_t>(8)}, "two channels"},
                       {{2, 2, 3, std::vector<std::uint8_t>(11)}, "short pixel data"},
                       {{2, 2, 4, std::vector<std::uint8_t>(17)}, "long pixel data"}};
  for (const Bad& b : cases) EXPECT_FALSE(EncodePng(b.img).ok()) << b.why;
}

TEST(PngWriter, WritesTheFileUnderItsNameAndLeavesNoPartialFile) {
  const std::string path = std::string(QF_TEST_BINARY_DIR) + "/png-writer-test.png";
  // A picture left by an earlier run could otherwise pass for the one written here.
  std::filesystem::remove(path);
  const Image img = Make(9, 7, 3, Pattern::Gradient);
  auto written = WritePng(path, img);
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  std::ifstream f(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const DecodedPng back = DecodePng(bytes);
  ASSERT_EQ(back.error, "");
  EXPECT_EQ(back.image.pixels, img.pixels);
}

TEST(PngWriter, ReportsAFolderThatCannotBeWritten) {
  auto written = WritePng(std::string(QF_TEST_BINARY_DIR) + "/no-such-folder/x.png", Make(2, 2, 3, Pattern::Flat));
  EXPECT_FALSE(written.ok());
}

}  // namespace
}  // namespace qf::test
