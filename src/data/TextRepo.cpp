/*
 * Loads the language table from a CSV file into memory once and answers label lookups from it. The
 * language is read from the settings at each lookup, so a change shows in the next text fetched
 * without a reload.
 */
#include "data/TextRepo.h"

#include <fmt/format.h>

#include "data/LanguageCode.h"
#include "data/TextFile.h"
#include "engine/Csv.h"

namespace qf {

TextRepo::TextRepo(const Settings& settings, Log& log, std::string tablePath)
    : settings_(settings), log_(log), tablePath_(std::move(tablePath)) {}

bool TextRepo::IsConfigLoaded() const { return !_configs.empty(); }

// A table already in memory is kept as it is. A failed read leaves the list empty, so a later call
// tries the file again.
bool TextRepo::LoadLanguageTable() {
  if (IsConfigLoaded()) return true;

  auto text = ReadTextFile(tablePath_);
  if (!text.ok()) {
    log_.Error(fmt::format("language table: {}", text.error()));
    return false;
  }
  auto table = ReadCsv(text.value());
  if (!table.ok()) {
    log_.Error(fmt::format("language table \"{}\": {}", tablePath_, table.error()));
    return false;
  }

  constexpr std::size_t kColumns = 4;
  for (std::size_t i = 0; i < table.value().rows.size(); ++i) {
    std::vector<std::string>& row = table.value().rows[i];
    if (row.size() < kColumns) {
      log_.Error(fmt::format("language table \"{}\": entry {} (label \"{}\") has {} values, needs {}; later entries are not read",
                             tablePath_, i + 1, row.front(), row.size(), kColumns));
      // Rows before the short one stay in use: if the third row is short, two entries remain and
      // the load still returns true.
      break;
    }
    _configs.push_back(TextConfig{std::move(row[0]), std::move(row[1]), std::move(row[2]), std::move(row[3])});
  }
  return IsConfigLoaded();
}

// Scans from the top, so the first row wins when a label occurs twice.
std::string TextRepo::GetTextByLabel(const std::string& label) const {
  for (const TextConfig& config : _configs) {
    if (config.Label != label) continue;
    switch (settings_.language) {
      case kLanguageChinese:
      case kLanguageChineseSimplified:
        return config.Chinese;
      case kLanguageChineseTraditional:
        return config.TraditionalChinese;
      default:
        return config.English;
    }
  }
  return "unset";
}

// The whole table is read before the routine gives up its frame; a failure shows only in the log,
// as the result is dropped here.
Routine ReadLanguageConfig(TextRepo& repo) {
  repo.LoadLanguageTable();
  co_await NextFrame();
}

}  // namespace qf
