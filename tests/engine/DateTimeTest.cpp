#include "engine/DateTime.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace qf {
namespace {

constexpr std::int64_t kSecond = 10'000'000;

struct Golden {
  CivilTime civil;
  std::int64_t ticks;
  const char* text;
};

// Tick values computed independently (Python's datetime, which counts from 0001-01-01 in the
// same proleptic calendar) and matching the .NET DateTime ticks of the same dates.
const Golden kGolden[] = {
    {{1, 1, 1, 0, 0, 0, 0}, 0, "01/01/0001 00:00:00"},
    {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000, "01/01/1970 00:00:00"},
    {{2021, 4, 27, 18, 5, 9, 0}, 637'551'435'090'000'000, "04/27/2021 18:05:09"},
    {{2000, 2, 29, 12, 0, 0, 0}, 630'874'224'000'000'000, "02/29/2000 12:00:00"},
    {{1900, 3, 1, 0, 0, 0, 0}, 599'317'056'000'000'000, "03/01/1900 00:00:00"},
    {{1600, 2, 29, 23, 59, 59, 0}, 504'646'847'990'000'000, "02/29/1600 23:59:59"},
    {{9999, 12, 31, 23, 59, 59, 9'999'999}, 3'155'378'975'999'999'999, "12/31/9999 23:59:59"},
};

void ExpectSameCivil(const CivilTime& a, const CivilTime& b) {
  EXPECT_EQ(a.year, b.year);
  EXPECT_EQ(a.month, b.month);
  EXPECT_EQ(a.day, b.day);
  EXPECT_EQ(a.hour, b.hour);
  EXPECT_EQ(a.minute, b.minute);
  EXPECT_EQ(a.second, b.second);
  EXPECT_EQ(a.ticksOfSecond, b.ticksOfSecond);
}

TEST(DateTime, GoldenDatesConvertFormatAndParse) {
  for (const auto& g : kGolden) {
    SCOPED_TRACE(g.text);
    EXPECT_EQ(CivilToTicks(g.civil), g.ticks);
    ExpectSameCivil(TicksToCivil(g.ticks), g.civil);
    EXPECT_EQ(FormatDateTime(g.ticks), g.text);
    EXPECT_EQ(ParseDateTime(g.text), g.ticks - g.ticks % kSecond);
  }
  EXPECT_EQ(kMaxDateTicks, kGolden[6].ticks);
  EXPECT_EQ(FormatDateTime(kMinDateTicks), "01/01/0001 00:00:00");
}

// Walks every day of the years 1 ... 9999 with a plain day-by-day calendar and checks the closed
// formulas against it, so a wrong leap rule or an off-by-one at a month end shows up by date.
TEST(DateTime, EveryDayMatchesADayByDayCalendar) {
  const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::int64_t dayIndex = 0;
  int failures = 0;
  for (int y = 1; y <= 9999 && failures < 5; ++y) {
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    for (int m = 1; m <= 12; ++m) {
      const int days = kMonthDays[m - 1] + (m == 2 && leap ? 1 : 0);
      for (int d = 1; d <= days; ++d, ++dayIndex) {
        const CivilTime c{y, m, d, 0, 0, 0, 0};
        const std::int64_t ticks = CivilToTicks(c);
        const CivilTime back = TicksToCivil(ticks);
        if (ticks != dayIndex * kTicksPerDay || back.year != y || back.month != m || back.day != d) {
          ADD_FAILURE() << y << "-" << m << "-" << d << ": ticks " << ticks << ", back " << back.year << "-"
                        << back.month << "-" << back.day;
          ++failures;
        }
      }
    }
  }
  EXPECT_EQ(dayIndex * kTicksPerDay, kMaxDateTicks + 1);
}

TEST(DateTime, TimeOfDayAndFractionSplitExactly) {
  const std::int64_t day = CivilToTicks({2021, 4, 27, 0, 0, 0, 0});
  const std::int64_t t = day + (18 * 3600 + 5 * 60 + 9) * kSecond + 1'234'567;
  ExpectSameCivil(TicksToCivil(t), {2021, 4, 27, 18, 5, 9, 1'234'567});
  ExpectSameCivil(TicksToCivil(day - 1), {2021, 4, 26, 23, 59, 59, 9'999'999});
  // The fraction is dropped, not rounded: 18:05:09.9999999 is still 18:05:09.
  EXPECT_EQ(FormatDateTime(day + (18 * 3600 + 5 * 60 + 10) * kSecond - 1), "04/27/2021 18:05:09");
}

TEST(DateTime, FormatThenParseRoundTripsAcrossTheRange) {
  // A step that is not a whole number of seconds, minutes or days visits varied fields.
  const std::int64_t step = kMaxDateTicks / 40'009;
  for (std::int64_t t = 0; t <= kMaxDateTicks - step; t += step) {
    const auto back = ParseDateTime(FormatDateTime(t));
    ASSERT_TRUE(back.has_value()) << FormatDateTime(t);
    ASSERT_EQ(*back, t - t % kSecond) << FormatDateTime(t);
  }
}

TEST(DateTime, ParseRejectsAnythingButTheExactForm) {
  const std::string kBad[] = {
      "",
      "4/27/2021 18:05:09",     // one-digit month
      "04/27/21 18:05:09",      // two-digit year
      "04/27/2021 8:05:09",     // one-digit hour
      "04/27/2021 18:05",       // no seconds
      "04/27/2021 18:05:09 ",   // trailing space
      " 04/27/2021 18:05:09",   // leading space
      "04/27/2021 18:05:09Z",   // zone marker
      "04/27/2021 18:05:09.5",  // fraction
      "04/27/2021T18:05:09",
      "04-27-2021 18:05:09",
      "2021/04/27 18:05:09",
      "+4/27/2021 18:05:09",
      "04/27/2021 18:05:-9",
      "0a/27/2021 18:05:09",
      "27/04/2021 18:05:09",  // day and month swapped: month 27
      "13/01/2021 00:00:00",
      "00/01/2021 00:00:00",
      "01/00/2021 00:00:00",
      "01/32/2021 00:00:00",
      "04/31/2021 00:00:00",
      "02/30/2020 00:00:00",
      "02/29/2021 00:00:00",  // not a leap year
      "02/29/1900 00:00:00",  // century, not a leap year
      "01/01/0000 00:00:00",  // before the first year
      "04/27/2021 24:00:00",
      "04/27/2021 23:60:00",
      "04/27/2021 23:59:60",  // no leap seconds
      std::string("04/27/2021 18:05:0\0", 19),
  };
  for (const auto& text : kBad) EXPECT_FALSE(ParseDateTime(text).has_value()) << '"' << text << '"';
  EXPECT_TRUE(ParseDateTime("02/29/2000 00:00:00").has_value());
  EXPECT_TRUE(ParseDateTime("02/29/2024 23:59:59").has_value());
}

TEST(DateTime, TicksOutsideTheYearsNeverReadBackAsAnotherDate) {
  const std::int64_t kOutside[] = {-1, -kTicksPerDay * 400, kMaxDateTicks + 1, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max()};
  for (const std::int64_t t : kOutside) {
    const std::string text = FormatDateTime(t);
    EXPECT_FALSE(ParseDateTime(text).has_value()) << t << " -> " << text;
  }
  EXPECT_EQ(FormatDateTime(-1), "12/31/0000 23:59:59");
  EXPECT_EQ(FormatDateTime(kMaxDateTicks + 1), "01/01/10000 00:00:00");
}

TEST(DateTime, ValidityCoversEveryField) {
  EXPECT_TRUE(IsValidCivilTime({2021, 4, 27, 18, 5, 9, 9'999'999}));
  const CivilTime kInvalid[] = {
      {0, 1, 1, 0, 0, 0, 0},    {10000, 1, 1, 0, 0, 0, 0}, {2021, 4, 27, -1, 0, 0, 0},
      {2021, 4, 27, 0, -1, 0, 0}, {2021, 4, 27, 0, 0, -1, 0}, {2021, 4, 27, 0, 0, 0, -1},
      {2021, 4, 27, 0, 0, 0, 10'000'000},
  };
  for (const auto& c : kInvalid) {
    EXPECT_FALSE(IsValidCivilTime(c)) << c.year << " " << c.hour << ":" << c.minute << ":" << c.second << "."
                                      << c.ticksOfSecond;
  }
}

}  // namespace
}  // namespace qf
