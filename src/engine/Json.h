#pragma once
// JSON texts for saved game state. ordered_json keeps members in the order they were written,
// so a saved object reads back and re-saves byte for byte. Reads never throw and never coerce:
// a member of the wrong type is an error, not a zero.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace qf {

using Json = nlohmann::ordered_json;

// The error text carries the parser's position and reason.
Result<Json> ParseJson(std::string_view text);

// No white space; UTF-8 text is written as is, not as \u escapes. A string holding bytes that
// are not UTF-8 cannot be valid JSON: those bytes are written as U+FFFD instead of throwing.
std::string DumpCompact(const Json& json);

// `obj` must be an object holding `member` with exactly the asked type.
Result<int> ReadInt(const Json& obj, const char* member);  // a JSON integer within int32
Result<std::string> ReadString(const Json& obj, const char* member);
Result<bool> ReadBool(const Json& obj, const char* member);

// Date-times are strings in the FormatDateTime form ("04/27/2021 18:05:09").
Json DateTimeToJson(std::int64_t ticks);
Result<std::int64_t> DateTimeFromJson(const Json& json);

// Enumerations are saved as their integer values.
template <class E>
Json EnumToJson(E e) {
  return static_cast<int>(e);
}

}  // namespace qf
