#include "engine/Json.h"

#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/DateTime.h"

namespace qf {
namespace {

static_assert(sizeof(int) == 4, "saved integers are int32");

// Finds `member` in `obj`, or says why it cannot.
Result<const Json*> Member(const Json& obj, const char* member) {
  // The library's find returns end() on a non-object too, so without this test the error would
  // wrongly say that the member is missing.
  if (!obj.is_object()) return Result<const Json*>::Fail(fmt::format("not an object (reading \"{}\")", member));
  const auto it = obj.find(member);
  if (it == obj.end()) return Result<const Json*>::Fail(fmt::format("member \"{}\" is missing", member));
  // The pointer refers into obj, so it is good only while obj lives and is not changed.
  return Result<const Json*>::Ok(&*it);
}

// Reads JSON and keeps nothing but the first syntax error, in the library's own words.
struct SyntaxCheck {
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(number_integer_t) { return true; }
  bool number_unsigned(number_unsigned_t) { return true; }
  bool number_float(number_float_t, const string_t&) { return true; }
  bool string(string_t&) { return true; }
  bool binary(binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(string_t&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error = e.what();
    return false;
  }
  std::string error;
};

}  // namespace

Result<Json> ParseJson(std::string_view text) {
  // A NUL byte is never valid JSON, but the library takes it for the end of the input and would
  // accept "{}\0anything"; a text cut or padded that way must not read as whole.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos)
    return Result<Json>::Fail(fmt::format("parse error at byte {}: NUL byte in JSON text", nul));
  // The library reports a syntax error to a SAX reader before it would throw it, so the error is
  // read that way: a build whose exceptions cannot be caught (the web page's) must not end on
  // a damaged save or a bad command line.
  SyntaxCheck check;
  Json::sax_parse(text.begin(), text.end(), &check);
  if (!check.error.empty()) return Result<Json>::Fail(check.error);
  return Result<Json>::Ok(Json::parse(text.begin(), text.end(), nullptr, false));
}

std::string DumpCompact(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Result<int> ReadInt(const Json& obj, const char* member) {
  const auto m = Member(obj, member);
  if (!m.ok()) return Result<int>::Fail(m.error());
  const Json& v = *m.value();
  if (!v.is_number_integer()) return Result<int>::Fail(fmt::format("member \"{}\" is not an integer", member));
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Parsed integers without a minus sign are held as unsigned 64-bit and need their own test. Read
  // as int64, 18446744073709551615 would wrap to -1 and pass the range check below; here it
  // exceeds 2147483647 and fails.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(kMax))
      return Result<int>::Fail(fmt::format("member \"{}\" ({}) is outside int32", member, u));
    return Result<int>::Ok(static_cast<int>(u));
  }
  const auto s = v.get<std::int64_t>();
  if (s < kMin || s > kMax) return Result<int>::Fail(fmt::format("member \"{}\" ({}) is outside int32", member, s));
  return Result<int>::Ok(static_cast<int>(s));
}

Result<std::string> ReadString(const Json& obj, const char* member) {
  const auto m = Member(obj, member);
  if (!m.ok()) return Result<std::string>::Fail(m.error());
  const Json& v = *m.value();
  if (!v.is_string()) return Result<std::string>::Fail(fmt::format("member \"{}\" is not a string", member));
  return Result<std::string>::Ok(v.get<std::string>());
}

Result<bool> ReadBool(const Json& obj, const char* member) {
  const auto m = Member(obj, member);
  if (!m.ok()) return Result<bool>::Fail(m.error());
  const Json& v = *m.value();
  if (!v.is_boolean()) return Result<bool>::Fail(fmt::format("member \"{}\" is not a boolean", member));
  return Result<bool>::Ok(v.get<bool>());
}

Json DateTimeToJson(std::int64_t ticks) { return FormatDateTime(ticks); }

Result<std::int64_t> DateTimeFromJson(const Json& json) {
  if (!json.is_string()) return Result<std::int64_t>::Fail("date-time is not a string");
  // get_ref throws on a value of another type, so the string test must come first. The reference
  // avoids a copy and also serves the error text.
  const auto& text = json.get_ref<const std::string&>();
  const auto ticks = ParseDateTime(text);
  if (!ticks) return Result<std::int64_t>::Fail(fmt::format("\"{}\" is not a date-time MM/dd/yyyy HH:mm:ss", text));
  return Result<std::int64_t>::Ok(*ticks);
}

}  // namespace qf
