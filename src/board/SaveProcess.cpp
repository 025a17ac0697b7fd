#include "board/SaveProcess.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/LevelCalc.h"
#include "core/ShapeColor.h"
#include "engine/Json.h"

namespace qf {

namespace {

constexpr int kColumns = 8;

// The record's strings are colours and block names, plain ASCII that JSON writes as it stands;
// any other text goes through the JSON writer, so the text is always the one it would write.
void AppendString(std::string& out, const std::string& text) {
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-' || c == ' ';
  });
  if (!plain) {
    out += DumpCompact(Json(text));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void AppendMember(std::string& out, const char* name, int value) {
  out += '"';
  out += name;
  out += "\":";
  out += std::to_string(value);
}

void AppendBlock(std::string& out, const Blockinfo& b) {
  out += '{';
  AppendMember(out, "parenty", b.parenty);
  out += ',';
  AppendMember(out, "blockx", b.blockx);
  out += ',';
  AppendMember(out, "blocky", b.blocky);
  out += ',';
  AppendMember(out, "lenth", b.lenth);
  out += ",\"color\":";
  AppendString(out, b.color);
  out += ",\"blockname\":";
  AppendString(out, b.blockname);
  out += b.gitfactive ? ",\"gitfactive\":true}" : ",\"gitfactive\":false}";
}

Result<Blockinfo> BlockFromJson(const Json& j, int row) {
  if (!j.is_object()) return Result<Blockinfo>::Fail("a block is not an object");
  Blockinfo b;
  // A resumed round is rebuilt from the column, length, colour and gift alone; the row, the
  // block's own row and its name are written for the record's readers and may be left out
  // (the row's key says where the block is).
  auto blockx = ReadInt(j, "blockx");
  auto lenth = ReadInt(j, "lenth");
  auto color = ReadString(j, "color");
  auto gift = ReadBool(j, "gitfactive");
  for (const std::string* err : {&blockx.error(), &lenth.error(), &color.error(), &gift.error()})
    if (!err->empty()) return Result<Blockinfo>::Fail(*err);
  b.parenty = row;
  b.blocky = row;
  if (j.contains("parenty")) {
    auto parenty = ReadInt(j, "parenty");
    if (!parenty.ok()) return Result<Blockinfo>::Fail(parenty.error());
    b.parenty = parenty.value();
  }
  if (j.contains("blocky")) {
    auto blocky = ReadInt(j, "blocky");
    if (!blocky.ok()) return Result<Blockinfo>::Fail(blocky.error());
    b.blocky = blocky.value();
  }
  if (j.contains("blockname")) {
    auto name = ReadString(j, "blockname");
    if (!name.ok()) return Result<Blockinfo>::Fail(name.error());
    b.blockname = name.value();
  }
  b.blockx = blockx.value();
  b.lenth = lenth.value();
  b.color = color.value();
  b.gitfactive = gift.value();
  if (b.lenth < 1 || b.lenth > 4) return Result<Blockinfo>::Fail(fmt::format("block length {} outside 1 to 4", b.lenth));
  if (!ShapeColorFromName(b.color)) return Result<Blockinfo>::Fail("unknown block colour");
  // Written so that no stored number can overflow it: the length is already 1 ... 4.
  if (b.blockx < 0 || b.blockx > kColumns - b.lenth)
    return Result<Blockinfo>::Fail(fmt::format("block at column {} of length {} leaves the board", b.blockx, b.lenth));
  return Result<Blockinfo>::Ok(std::move(b));
}

// A previewed row as the board draws one: lengths 0 ... 4 (0 an empty cell) filling the eight
// columns exactly, with at least one empty cell.
bool IsRowPattern(const std::vector<int>& row) {
  int cells = 0;
  bool gap = false;
  for (int v : row) {
    if (v < 0 || v > 4) return false;
    cells += v == 0 ? 1 : v;
    gap = gap || v == 0;
  }
  return cells == kColumns && gap;
}

// The optional members of a round: each one that is missing or does not read keeps its
// default, and the rest of the round still loads.
void ReadRoundExtras(const Json& j, SaveProcess& p) {
  constexpr int kMostCharge = 1'000'000;
  if (auto power = ReadInt(j, "power"); power.ok() && power.value() >= 0 && power.value() <= kMostCharge)
    p.power = power.value();
  if (auto count = ReadInt(j, "gameOverCount"); count.ok() && count.value() >= 0) p.gameOverCount = count.value();
  // A paid count past the score would only pay less; a damaged one must never pay twice.
  if (auto paid = ReadInt(j, "paidScore"); paid.ok())
    p.paidScore = std::clamp(paid.value(), 0, std::max(p.totalscore, 0));
  else if (j.contains("paidScore"))
    p.paidScore = std::max(p.totalscore, 0);
  if (j.contains("nexrow") && j["nexrow"].is_array()) {
    std::vector<int> row;
    for (const Json& v : j["nexrow"]) {
      if (!v.is_number_integer()) return;
      const auto n = v.get<std::int64_t>();
      if (n < 0 || n > 4) return;
      row.push_back(static_cast<int>(n));
    }
    if (!IsRowPattern(row)) return;
    p.nexrow = std::move(row);
    p.hasNexrow = true;
  }
}

// "0" ... "9" exactly: no sign, no leading zero, no spaces.
int RowNumber(const std::string& name) {
  if (name.size() != 1 || name[0] < '0' || name[0] > '9') return -1;
  return name[0] - '0';
}

}  // namespace

// Written by hand rather than through a JSON tree: the round is stored at every end of turn,
// and building the tree cost more than a quarter of a turn. The text is exactly what the JSON
// writer gives for the same members (compact, members in field order).
std::string SaveProcess::ToJsonText() const {
  std::string out;
  out.reserve(hasMapdict ? 2048 : 96);
  out += '{';
  AppendMember(out, "totalscore", totalscore);
  out += ',';
  AppendMember(out, "baselevelscore", baselevelscore);
  out += ',';
  AppendMember(out, "comboCount", comboCount);
  out += ',';
  AppendMember(out, "level", level);
  if (!hasMapdict) return out + ",\"mapdict\":null}";
  out += ",\"mapdict\":{";
  bool firstRow = true;
  for (const auto& [key, list] : mapdict.entries()) {
    if (!firstRow) out += ',';
    firstRow = false;
    AppendString(out, key);
    out += ":[";
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i) out += ',';
      AppendBlock(out, list[i]);
    }
    out += ']';
  }
  out += "},";
  AppendMember(out, "power", power);
  if (hasNexrow) {
    out += ",\"nexrow\":[";
    for (std::size_t i = 0; i < nexrow.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(nexrow[i]);
    }
    out += ']';
  }
  out += ',';
  AppendMember(out, "gameOverCount", gameOverCount);
  out += ',';
  AppendMember(out, "paidScore", paidScore);
  out += '}';
  return out;
}

namespace {
// Far below where drawing a row (b + b / 2 + 30) or a turn's additions could overflow.
constexpr int kHighestDifficulty = 1'000'000'000;
}  // namespace

Result<SaveProcess> SaveProcess::FromJsonText(const std::string& text) {
  using R = Result<SaveProcess>;
  auto parsed = ParseJson(text);
  if (!parsed.ok()) return R::Fail(parsed.error());
  const Json& j = parsed.value();
  if (!j.is_object()) return R::Fail("the saved round is not an object");
  SaveProcess p;
  auto score = ReadInt(j, "totalscore");
  auto base = ReadInt(j, "baselevelscore");
  auto combo = ReadInt(j, "comboCount");
  auto level = ReadInt(j, "level");
  for (const std::string* err : {&score.error(), &base.error(), &combo.error(), &level.error()})
    if (!err->empty()) return R::Fail(*err);
  p.totalscore = score.value();
  p.baselevelscore = base.value();
  p.comboCount = combo.value();
  p.level = level.value();
  if (!j.contains("mapdict")) return R::Fail("missing member mapdict");
  const Json& md = j["mapdict"];
  if (md.is_null()) {
    p.hasMapdict = false;
  } else if (!md.is_object()) {
    return R::Fail("mapdict is not an object");
  } else {
    p.hasMapdict = true;
    for (auto it = md.begin(); it != md.end(); ++it) {
      if (RowNumber(it.key()) < 0) return R::Fail(fmt::format("row name '{}' is not 0 to 9", it.key()));
      if (p.mapdict.Contains(it.key())) return R::Fail("a row appears twice");
      if (!it.value().is_array()) return R::Fail("a row is not an array");
      MapDict::Row row;
      for (const Json& bj : it.value()) {
        auto b = BlockFromJson(bj, RowNumber(it.key()));
        if (!b.ok()) return R::Fail(b.error());
        row.push_back(b.value());
      }
      p.mapdict.GetOrAdd(it.key()) = std::move(row);
    }
  }
  if (p.totalscore < 0) return R::Fail("negative score");
  if (!p.HoldsRound()) return R::Ok(std::move(p));  // the empty record: nothing is saved

  // From here on the record is a round to resume; it must be one the board can play.
  if (p.level < 1) return R::Fail(fmt::format("level {} below 1", p.level));
  // No 32-bit score reaches a level beyond the last one, and far beyond it the thresholds
  // themselves would overflow.
  if (p.level > LevelCalc::kMaxLevel) return R::Fail(fmt::format("level {} is beyond any score", p.level));
  // The first turn's end brings the difficulty back into 10 ... 70; until then it only shapes
  // the rows drawn and grows by a few points, so only a value near the top of the 32-bit range
  // (where that arithmetic would overflow) cannot be played.
  if (p.baselevelscore < 0 || p.baselevelscore > kHighestDifficulty)
    return R::Fail(fmt::format("difficulty {} outside 0 to {}", p.baselevelscore, kHighestDifficulty));
  if (!p.hasMapdict || p.mapdict.empty()) return R::Fail("a score with no board");
  std::array<bool, 10> present{};
  bool movable = false;
  for (const auto& [key, row] : p.mapdict.entries()) {
    present[static_cast<std::size_t>(RowNumber(key))] = true;
    std::array<int, kColumns> cells{};
    int filled = 0;
    for (const auto& b : row) {
      for (int c = b.blockx; c < b.blockx + b.lenth; ++c) {
        if (cells[static_cast<std::size_t>(c)]) return R::Fail(fmt::format("blocks overlap in row {}", key));
        cells[static_cast<std::size_t>(c)] = 1;
      }
      filled += b.lenth;
    }
    if (filled > 0 && filled < kColumns) movable = true;
  }
  // The rest test needs rows 0 ... n-1 without a gap, or the first move would never settle.
  const std::size_t n = p.mapdict.size();
  for (std::size_t y = 0; y < n; ++y)
    if (!present[y]) return R::Fail(fmt::format("rows are not 0 to {} without a gap", n - 1));
  if (!movable) return R::Fail("no block on the board can move");
  ReadRoundExtras(j, p);
  return R::Ok(std::move(p));
}

}  // namespace qf
