/*
 * Reads the board's settings from JSON and checks each one. Values go into a local config and the
 * first problem ends the read with a message, so the caller gets either a complete config or an
 * error, never a half-filled one.
 */
#include "board/BoardConfig.h"

#include <fmt/format.h>

namespace qf {

namespace {

Result<std::vector<int>> ReadPrices(const Json& obj, const char* member) {
  using R = Result<std::vector<int>>;
  if (!obj.contains(member) || !obj[member].is_array()) return R::Fail(fmt::format("board.{} must be an array", member));
  std::vector<int> out;
  for (const Json& v : obj[member]) {
    // Read as long long first, so that 3000000000, too large for an int, fails the range check
    // instead of being narrowed to some other number.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1'000'000)
      return R::Fail(fmt::format("board.{} holds a value that is not a price", member));
    out.push_back(v.get<int>());
  }
  if (out.size() != 4) return R::Fail(fmt::format("board.{} needs four entries", member));
  return R::Ok(std::move(out));
}

}  // namespace

Result<BoardConfig> BoardConfig::FromJson(const Json& board) {
  using R = Result<BoardConfig>;
  if (!board.is_object()) return R::Fail("board is not an object");
  BoardConfig c;
  struct Field {
    const char* name;
    int* target;
    int min;
  };
  const Field fields[] = {{"moveLimit", &c.moveLimit, 1},   {"durationMin", &c.durationMin, 0},
                          {"durationSec", &c.durationSec, 0}, {"totalPower", &c.totalPower, 1},
                          {"addPower", &c.addPower, 0},     {"subtractPower", &c.subtractPower, 0}};
  for (const Field& f : fields) {
    auto v = ReadInt(board, f.name);
    if (!v.ok()) return R::Fail("board." + v.error());
    if (v.value() < f.min) return R::Fail(fmt::format("board.{} below {}", f.name, f.min));
    *f.target = v.value();
  }
  // Either part may be 0, but not both: 0 min 45 s passes, 0 min 0 s fails. Seconds are not capped
  // at 59, so 90 is accepted.
  if (c.durationMin * 60 + c.durationSec <= 0) return R::Fail("a Rush round needs a length");
  auto prices = ReadPrices(board, "diamondThresholds");
  if (!prices.ok()) return R::Fail(prices.error());
  c.diamondThresholds = prices.value();
  auto rvPrices = ReadPrices(board, "diamondThresholdForRv");
  if (!rvPrices.ok()) return R::Fail(rvPrices.error());
  c.diamondThresholdForRv = rvPrices.value();
  return R::Ok(std::move(c));
}

}  // namespace qf
