/*
 * Parses a whole table with one forward-moving cursor. A probe finds the header line and its
 * separator, then a second Reader starts at that spot and takes the header and the rows record by
 * record. Reader keeps pos_ and line_ in step, so errors and rowLines name physical lines. The
 * first malformed record fails the whole read, and no partial table is returned.
 */
#include "engine/Csv.h"

#include <fmt/format.h>

namespace qf {
namespace {

// The physical line starting at `pos`, without its line end.
std::string_view LineAt(std::string_view text, std::size_t pos) {
  std::size_t end = text.find('\n', pos);
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(pos, end - pos);
  // Lets a line holding only "\r\n" count as empty.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

char DetectSeparator(std::string_view headerLine) {
  // The earliest of the two wins, whatever commas surround it: "id;name,alias" is split at ';'.
  // The raw line is searched, quotes included.
  const std::size_t at = headerLine.find_first_of("\t;");
  return at == std::string_view::npos ? ',' : headerLine[at];
}

class Reader {
 public:
  Reader(std::string_view text, char separator, std::size_t pos, int line)
      : text_(text), sep_(separator), pos_(pos), line_(line) {}

  // One record starting at the current position, which is the start of a physical line.
  Result<std::vector<std::string>> Record() {
    std::vector<std::string> values;
    for (;;) {
      std::string value;
      bool endOfRecord = false;
      if (Peek() == '"') {
        if (auto err = Quoted(value, endOfRecord); !err.empty()) return Result<std::vector<std::string>>::Fail(err);
      } else {
        Unquoted(value, endOfRecord);
      }
      // Empty values are kept: "a,,b" gives three values, and "a," gives "a" and an empty one.
      values.push_back(std::move(value));
      if (endOfRecord) return Result<std::vector<std::string>>::Ok(std::move(values));
    }
  }

  // Moves past lines that carry no record. False at the end of the text.
  bool SkipBlankAndComments() {
    while (pos_ < text_.size()) {
      const std::string_view line = LineAt(text_, pos_);
      // Tested only between records, so a '#' that begins a line inside a quoted value stays data.
      // A line of spaces counts as a record.
      if (!line.empty() && line.front() != '#') return true;
      NextLine();
    }
    return false;
  }

  std::size_t pos() const { return pos_; }
  int line() const { return line_; }

 private:
  // The unsigned cast keeps a 0xFF byte from looking like the -1 that marks the end.
  int Peek() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1; }

  void NextLine() {
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++line_;
  }

  // At a separator, a line end or the end of the text: consumes it and says which.
  bool AtValueEnd(bool& endOfRecord) {
    if (pos_ >= text_.size()) {
      endOfRecord = true;
      return true;
    }
    const char c = text_[pos_];
    if (c == sep_) {
      ++pos_;
      return true;
    }
    // A '\r' ends the line only before '\n' or at the end of the text; elsewhere it is part of the
    // value.
    if (c == '\n' || (c == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] == '\n'))) {
      NextLine();
      endOfRecord = true;
      return true;
    }
    return false;
  }

  void Unquoted(std::string& value, bool& endOfRecord) {
    while (!AtValueEnd(endOfRecord)) value.push_back(text_[pos_++]);
  }

  // Returns an error text, empty on success.
  std::string Quoted(std::string& value, bool& endOfRecord) {
    // Kept because line_ has moved on by the time an unclosed quote is noticed.
    const int startLine = line_;
    ++pos_;  // opening quote
    for (;;) {
      if (pos_ >= text_.size()) return fmt::format("line {}: quoted value is never closed", startLine);
      const char c = text_[pos_++];
      if (c == '"') {
        // A doubled quote stands for one: "x""y" in quotes yields x"y.
        if (Peek() == '"') {
          value.push_back('"');
          ++pos_;
          continue;
        }
        if (AtValueEnd(endOfRecord)) return {};
        return fmt::format("line {}: text after the closing quote of a value", line_);
      }
      // Line breaks inside quotes must be counted too, or later rows would report lines that are
      // too low.
      if (c == '\n') ++line_;
      value.push_back(c);
    }
  }

  std::string_view text_;
  char sep_;
  std::size_t pos_;
  int line_;
};

}  // namespace

Result<CsvTable> ReadCsv(std::string_view text) {
  // The comma is only a placeholder, as skipping lines never looks at the separator.
  Reader probe(text, ',', 0, 1);
  if (!probe.SkipBlankAndComments()) return Result<CsvTable>::Fail("no header line");

  CsvTable table;
  table.separator = DetectSeparator(LineAt(text, probe.pos()));
  Reader reader(text, table.separator, probe.pos(), probe.line());

  auto header = reader.Record();
  if (!header.ok()) return Result<CsvTable>::Fail(header.error());
  table.header = std::move(header.value());

  while (reader.SkipBlankAndComments()) {
    // Taken before Record, which moves line_ past the row.
    table.rowLines.push_back(reader.line());
    auto row = reader.Record();
    if (!row.ok()) return Result<CsvTable>::Fail(row.error());
    table.rows.push_back(std::move(row.value()));
  }
  return Result<CsvTable>::Ok(std::move(table));
}

}  // namespace qf
