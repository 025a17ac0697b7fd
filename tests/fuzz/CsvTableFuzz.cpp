// The table reader and the language table on any text: the reader either refuses the text or
// gives a table that, written back with every value quoted, reads as the same table; the
// language table answers every label it holds from the first row carrying it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>


#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "data/LanguageCode.h"
#include "data/Settings.h"
#include "data/TextRepo.h"
#include "engine/Csv.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using qf::fuzz::Check;

// Doubles each inner quote and wraps the whole, so separators and line breaks inside a value stay
// part of it: a"b becomes "a""b", and an empty value becomes a pair of quotes.
std::string Quoted(const std::string& v) {
  std::string out = "\"";
  for (char c : v) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// Joins with the table's own separator and ends every line, the last included, with a line break.
std::string Written(const qf::CsvTable& t) {
  auto line = [&](const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? std::string(1, t.separator) : "") + Quoted(values[i]);
    return out + "\n";
  };
  std::string text = line(t.header);
  for (const auto& row : t.rows) text += line(row);
  return text;
}

fs::path TableFile() {
  // Made on the first call and shared by all later inputs, which overwrite the same file.
  static const qf::fuzz::ScratchFolder folder("qf-fuzz-csv");
  return folder.path() / "language-config.csv";
}

void CheckLanguageTable(const std::string& text, const qf::Result<qf::CsvTable>& table) {
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // table is loaded below.
  std::ofstream(TableFile(), std::ios::binary | std::ios::trunc) << text;
  qf::MemoryPreferenceStore prefs;
  qf::RecordingPlatform platform;
  qf::Settings settings(prefs, platform.device, platform.sound, qf::Mode::Classic);
  qf::Log log;
  qf::TextRepo repo(settings, log, TableFile().string());
  const bool loaded = repo.LoadLanguageTable();
  Check(loaded == repo.IsConfigLoaded(), "LoadLanguageTable and IsConfigLoaded disagree");
  if (!table.ok()) {
    Check(!loaded && log.ErrorCount() == 1, "a table the reader refuses must log once and load nothing");
    return;
  }
  // The rows up to the first short one are the table; a short row logs once and ends it.
  std::size_t whole = 0;
  while (whole < table.value().rows.size() && table.value().rows[whole].size() >= 4) ++whole;
  // With rows of 4, 5, 3 and 4 values, two rows are held and one error is logged; the last row is
  // not reached.
  Check(repo.configs().size() == whole, "the language table holds other rows than the full ones before a short one");
  Check(log.ErrorCount() == (whole < table.value().rows.size() ? 1 : 0), "a short row must be reported once");
  std::map<std::string, std::size_t> first;
  // emplace keeps the entry already there, so a repeated label stays with its first row.
  for (std::size_t i = 0; i < whole; ++i) first.emplace(table.value().rows[i][0], i);
  // Column 0 is the label and the texts follow in columns 1 to 3, hence the four values a full row
  // needs.
  const struct {
    int language;
    std::size_t column;
  } kLanguages[] = {{qf::kLanguageEnglish, 1}, {qf::kLanguageChineseSimplified, 2}, {qf::kLanguageChineseTraditional, 3}};
  for (const auto& l : kLanguages) {
    // Changed after loading, so the lookup has to follow the current language without another
    // load.
    settings.language = l.language;
    for (const auto& [label, row] : first)
      Check(repo.GetTextByLabel(label) == table.value().rows[row][l.column], "a label answers from the wrong row", label);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built with the size, so zero bytes in the input are kept.
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto table = qf::ReadCsv(text);
  if (table.ok()) {
    const qf::CsvTable& t = table.value();
    Check(t.separator == ',' || t.separator == ';' || t.separator == '\t', "an unknown separator");
    Check(!t.header.empty(), "a table without a header");
    for (const auto& row : t.rows) Check(!row.empty(), "a row without values");
    const std::string again = Written(t);
    const auto reread = qf::ReadCsv(again);
    // The message is built even when the check passes, so the error is asked for only after a
    // refusal. A failure aborts, which lets the next check use the value.
    Check(reread.ok(), "a table written back is refused: " + (reread.ok() ? std::string() : reread.error()), again);
    Check(reread.value().header == t.header && reread.value().rows == t.rows, "a table written back reads differently",
          again);
  }
  // Runs for refused texts as well, since the language table must then report the failure.
  CheckLanguageTable(text, table);
  return 0;
}
