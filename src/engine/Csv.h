#pragma once
// The reader for the game's table resources (texts, tasks). Authors edit these in spreadsheets,
// so the separator is taken from the header line and quoting follows RFC 4180.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace qf {

struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // rows may differ in length; callers check
  std::vector<int> rowLines;                    // the physical line (from 1) each row starts on
  char separator = ',';
};

// Rules:
// - Physical lines outside quotes that are empty or begin with '#' are skipped.
// - The first remaining line is the header; the separator is the first tab or ';' in that
//   line, else ','.
// - Values are not trimmed. A value that starts with '"' is quoted: it ends at the next lone
//   '"', "" inside it is one '"', and it may hold separators and line breaks. After the
//   closing quote only a separator or the end of the line may follow. A '"' later in an
//   unquoted value is an ordinary character.
// - Lines end with "\n" or "\r\n"; a '\r' inside quotes is kept.
// An unterminated quote, text after a closing quote, or a text without a header is an error.
Result<CsvTable> ReadCsv(std::string_view text);

}  // namespace qf
