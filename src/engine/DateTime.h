#pragma once
// Local wall-clock date-times as ticks: 100 ns units since 0001-01-01 00:00:00 in the proleptic
// Gregorian calendar, without a zone. Saved task logs carry these as "MM/dd/yyyy HH:mm:ss" text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

struct CivilTime {
  int year, month, day, hour, minute, second;
  int ticksOfSecond = 0;  // 0 ... 9'999'999
};

inline constexpr std::int64_t kTicksPerDay = 864'000'000'000;
inline constexpr std::int64_t kMinDateTicks = 0;                      // 01/01/0001 00:00:00
inline constexpr std::int64_t kMaxDateTicks = 3'155'378'975'999'999'999;  // 12/31/9999 23:59:59.9999999

// True for a real date of the years 1 ... 9999 and a time of day without leap seconds.
bool IsValidCivilTime(const CivilTime& t);

// Requires IsValidCivilTime(t).
std::int64_t CivilToTicks(const CivilTime& t);

// Defined for every tick value; outside [kMinDateTicks, kMaxDateTicks] the year falls outside
// 1 ... 9999 (year 0 and before, or 10000 and after).
CivilTime TicksToCivil(std::int64_t ticks);

// "MM/dd/yyyy HH:mm:ss", 24 h, two digits per field except the four-digit year:
// 04/27/2021 18:05:09. Fractions of a second are dropped. A tick value outside the
// representable years gives a text that ParseDateTime rejects, never a different date.
std::string FormatDateTime(std::int64_t ticks);

// The strict inverse of FormatDateTime: exactly that layout, ASCII digits, a real date.
std::optional<std::int64_t> ParseDateTime(std::string_view text);

}  // namespace qf
