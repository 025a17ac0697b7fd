/*
 * Converts between calendar fields, 100 ns ticks and fixed-layout text, going through a day count
 * in both directions. DaysFromCivil and CivilFromDays are inverses counted from 1970, and
 * kDayOfYearOne moves that origin to year 1. Parsing checks layout, then digits, then the date
 * itself before any conversion, because CivilToTicks only asserts that its input is valid.
 */
#include "engine/DateTime.h"

#include <cassert>

#include <fmt/format.h>

namespace qf {
namespace {

constexpr std::int64_t kTicksPerSecond64 = 10'000'000;

constexpr bool IsLeapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysInMonth(std::int64_t year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Day count relative to 1970-01-01, after Howard Hinnant's civil-date algorithms: years are
// shifted to start in March so that the leap day is the last day of its year, and whole
// 400-year eras (146097 days) are split off so negative years need no special case.
constexpr std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y -= m <= 2 ? 1 : 0;
  // Rounds down for negative years, since plain division would round toward zero and make yoe
  // negative.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days before a month counted from March: March 0, April (153 + 2) / 5 = 31, May (306 + 2) / 5 =
  // 61.
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 is year 1969 here, so era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
  // 719468 = 0.
  return era * 146097 + doe - 719468;
}

struct Ymd {
  std::int64_t y;
  int m, d;
};

constexpr Ymd CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. On the era's last day, 146096, this is (146096
  // - 100 + 4 - 1) / 365 = 399; without the last term it would reach 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula: day 305 gives 9, December, and day 306 gives 10, January.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted with the previous March-based year, so they get one year
  // back.
  return Ymd{yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

constexpr std::int64_t kDayOfYearOne = DaysFromCivil(1, 1, 1);

// Reads exactly `width` ASCII digits at text[pos]; nothing else counts as a digit here.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t width) {
  // The caller must make sure that pos + width lies within the text.
  int v = 0;
  for (std::size_t i = 0; i < width; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

bool IsValidCivilTime(const CivilTime& t) {
  if (t.year < 1 || t.year > 9999) return false;
  if (t.month < 1 || t.month > 12) return false;
  // The month has to be checked first, because DaysInMonth uses it as an array index.
  if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return false;
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) return false;
  return t.ticksOfSecond >= 0 && t.ticksOfSecond < kTicksPerSecond64;
}

std::int64_t CivilToTicks(const CivilTime& t) {
  assert(IsValidCivilTime(t));
  const std::int64_t days = DaysFromCivil(t.year, t.month, t.day) - kDayOfYearOne;
  const std::int64_t seconds = (std::int64_t{t.hour} * 60 + t.minute) * 60 + t.second;
  return days * kTicksPerDay + seconds * kTicksPerSecond64 + t.ticksOfSecond;
}

CivilTime TicksToCivil(std::int64_t ticks) {
  // Floor division written so that even the most negative tick value cannot overflow.
  std::int64_t days = ticks / kTicksPerDay;
  std::int64_t rest = ticks % kTicksPerDay;
  // Tick -1 has days 0 and rest -1, which become day -1 and the last tick of that day: 12/31/0000
  // 23:59:59.
  if (rest < 0) {
    rest += kTicksPerDay;
    days -= 1;
  }
  const Ymd ymd = CivilFromDays(days + kDayOfYearOne);
  const std::int64_t seconds = rest / kTicksPerSecond64;
  CivilTime t{};
  t.year = static_cast<int>(ymd.y);
  t.month = ymd.m;
  t.day = ymd.d;
  t.hour = static_cast<int>(seconds / 3600);
  t.minute = static_cast<int>(seconds / 60 % 60);
  t.second = static_cast<int>(seconds % 60);
  t.ticksOfSecond = static_cast<int>(rest % kTicksPerSecond64);
  return t;
}

std::string FormatDateTime(std::int64_t ticks) {
  const CivilTime t = TicksToCivil(ticks);
  // Year 10000 makes the text one character too long, a negative year puts '-' among the digits,
  // and year 0000 fails the range check, so ParseDateTime refuses all three.
  return fmt::format("{:02d}/{:02d}/{:04d} {:02d}:{:02d}:{:02d}", t.month, t.day, t.year, t.hour, t.minute,
                     t.second);
}

std::optional<std::int64_t> ParseDateTime(std::string_view text) {
  // MM/dd/yyyy HH:mm:ss
  // 0123456789012345678
  if (text.size() != 19) return std::nullopt;
  if (text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
  const auto month = Digits(text, 0, 2);
  const auto day = Digits(text, 3, 2);
  const auto year = Digits(text, 6, 4);
  const auto hour = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
  const CivilTime t{*year, *month, *day, *hour, *minute, *second, 0};
  // Catches well-formed text that names no real date, such as 02/30/2021.
  if (!IsValidCivilTime(t)) return std::nullopt;
  return CivilToTicks(t);
}

}  // namespace qf
