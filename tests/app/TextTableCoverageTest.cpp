// Every text of the language table, in all three languages, is drawn by the game's face:
// a glyph the face lacks would show as an empty box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "app/FontLocator.h"
#include "app/AppTestSupport.h"
#include "data/ContentPath.h"
#include "data/TextFile.h"
#include "engine/Csv.h"

namespace qf {
namespace {

// Code points of a UTF-8 text; a malformed sequence gives U+FFFD, which no table should hold.
std::set<std::uint32_t> CodePoints(const std::string& text) {
  // A set, because a character repeated across the table needs only one look-up in the font.
  std::set<std::uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // Also catches a sequence cut off by the end of the text. Skipping a single byte lets decoding
    // pick up again at the next lead byte.
    if (n == 0 || i + static_cast<std::size_t>(n) > text.size()) {
      out.insert(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload, and each following byte adds six bits. For E4 B8 AD, n is 3
    // and the steps give 4, then 0x138, then 0x4E2D.
    std::uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
    out.insert(cp);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

TEST(TextTableCoverage, EveryGlyphOfTheTableIsInTheGamesFace) {
  ASSERT_NE(test::HeadlessSdl(), nullptr);
  const auto fonts = FindGameFonts();
  ASSERT_TRUE(fonts.has_value()) << "no font installed";
  // Skipped rather than failed, since a fallback face says nothing about the game's own.
  if (fonts->regular.family != PreferredFamilies().front())
    GTEST_SKIP() << "the game's face is not installed; the fallback covers Latin only";
  TTF_Font* font = TTF_OpenFontIndex(fonts->regular.file.c_str(), 32, fonts->regular.index);
  ASSERT_NE(font, nullptr) << TTF_GetError();

  auto text = ReadTextFile(ContentPath("language-config.csv"));
  ASSERT_TRUE(text.ok()) << text.error();
  auto table = ReadCsv(text.value());
  ASSERT_TRUE(table.ok()) << table.error();
  // A table cut short would otherwise pass with hardly any text examined.
  ASSERT_GT(table.value().rows.size(), 50u);
  std::set<std::uint32_t> all;
  for (const auto& row : table.value().rows) {
    ASSERT_GE(row.size(), 4u) << row.front();
    // Column 0 names the row in messages; columns 1 to 3 hold the languages.
    for (std::size_t col = 1; col < 4; ++col) {
      EXPECT_FALSE(row[col].empty()) << row[0] << " has no text in column " << col;
      const auto cps = CodePoints(row[col]);
      all.insert(cps.begin(), cps.end());
    }
  }
  std::string missing;
  // Gathers all the gaps first, so one failure lists every missing character. The space is exempt
  // because it draws nothing.
  for (const std::uint32_t cp : all)
    if (cp != ' ' && !TTF_GlyphIsProvided32(font, cp)) missing += " U+" + std::to_string(cp);
  EXPECT_TRUE(missing.empty()) << "not in " << fonts->regular.family << ":" << missing;
  EXPECT_EQ(all.count(0xFFFD), 0u) << "the table is not valid UTF-8";
  TTF_CloseFont(font);
}

}  // namespace
}  // namespace qf
