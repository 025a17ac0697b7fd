/*
 * Turns the argument list into an Options value in one pass from left to right, starting from the
 * struct's defaults. Flags that stand alone are taken first; any other name must be in the table
 * of valued options and uses up the argument after it. The first bad argument ends the parse with
 * a message, so a caller gets either a complete Options or an error. An option given twice keeps
 * its last value.
 */
#include "sim/Options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>

namespace qf::sim {

namespace {

// The number must fill the whole text: "12x", "+5", " 5" and "" all fail, as does a value too
// large for T. Both bounds are allowed values. `out` is written only on success.
template <typename T>
bool Whole(const std::string& text, T& out, T lo, T hi) {
  T v{};
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

const char* Usage() {
  return "usage: quillfall-sim [--mode Classic|Rush|Move|all] [--rounds N] [--bot random|greedy|lookahead]\n"
         "                     [--seed S] [--jobs J] [--out DIR] [--props] [--think SECONDS]\n"
         "                     [--revive none|diamonds|all] [--check N]\n";
}

Result<Options> ParseOptions(const std::vector<std::string>& args) {
  using R = Result<Options>;
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later in the list still fails the parse.
      o.help = true;
      continue;
    }
    if (a == "--props") {
      o.props = true;
      continue;
    }
    static constexpr const char* kValued[] = {"--mode", "--rounds", "--bot", "--seed", "--jobs",
                                              "--out",  "--think",  "--revive", "--check"};
    if (std::find(std::begin(kValued), std::end(kValued), a) == std::end(kValued)) return R::Fail("unknown argument " + a);
    if (i + 1 >= args.size()) return R::Fail(a + " needs a value");
    // Stepping i here makes the loop's own step land on the next option instead of on this value.
    const std::string& v = args[++i];
    if (a == "--mode") {
      if (v == "all") {
        o.modes = {Mode::Classic, Mode::Rush, Mode::Move};
      } else if (const auto m = ModeFromName(v)) {
        o.modes = {*m};
      } else {
        return R::Fail("--mode must be Classic, Rush, Move or all");
      }
    } else if (a == "--rounds") {
      if (!Whole(v, o.rounds, 0, 100'000'000)) return R::Fail("--rounds must be a whole number from 0 to 100000000");
    } else if (a == "--bot") {
      const auto b = balance::BotFromName(v);
      if (!b) return R::Fail("--bot must be random, greedy or lookahead");
      o.bot = *b;
    } else if (a == "--seed") {
      // T is spelled out because the bounds 0 and UINT64_MAX have different types and could not be
      // deduced as one.
      if (!Whole<std::uint64_t>(v, o.seed, 0, UINT64_MAX)) return R::Fail("--seed must be a whole number");
    } else if (a == "--jobs") {
      if (!Whole(v, o.jobs, 1, 256)) return R::Fail("--jobs must be a whole number from 1 to 256");
    } else if (a == "--out") {
      if (v.empty()) return R::Fail("--out must name a folder");
      o.out = v;
    } else if (a == "--think") {
      double t = 0;
      const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), t);
      // from_chars also reads "inf" and "nan", and a NaN would pass both range tests because each
      // comparison with it is false.
      if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(t) || t < 0 || t > 3600)
        return R::Fail("--think must be a number of seconds from 0 to 3600");
      o.think = t;
    } else if (a == "--revive") {
      const auto r = balance::ReviveFromName(v);
      if (!r) return R::Fail("--revive must be none, diamonds or all");
      o.revive = *r;
    } else if (a == "--check") {
      if (!Whole(v, o.check, 1, 1'000'000)) return R::Fail("--check must be a whole number from 1 to 1000000");
    }
  }
  return R::Ok(o);
}

}  // namespace qf::sim
