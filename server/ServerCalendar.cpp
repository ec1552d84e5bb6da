/*
 * Turns Unix seconds into server days, reset periods, calendar dates and date-time texts, using
 * integer arithmetic alone, with no time zone or C library calendar. Moments are first reduced to
 * a day number, and the two civil-date functions convert between day numbers and dates. Division
 * rounds down throughout, so that moments before 1970 fall into the right day, week or month.
 */
#include "server/ServerCalendar.h"

#include <cstdio>

namespace wr::server::ServerCalendar {

namespace {
constexpr int64_t kDay = 86400;

// Rounds toward minus infinity for positive b, where plain division rounds toward zero: -1 second
// over 86400 gives day -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Howard Hinnant's civil_from_days.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  // Moves day 0 to 0000-03-01. With years starting in March the leap day comes last, so month
  // lengths follow one formula. For z = 0 this leads to era 4, year of era 369, day of year 306
  // and mp 10, which is 1970-01-01.
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, hence the added 1.
  year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}
}  // namespace

int64_t DaysFromCivil(int year, int month, int day) {
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t mp = month > 2 ? month - 3 : month + 9;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t DayIndex(int64_t unixSeconds) {
  return FloorDiv(unixSeconds, kDay);
}

int64_t NextDayStart(int64_t unixSeconds) {
  return (DayIndex(unixSeconds) + 1) * kDay;
}

int64_t PeriodIndex(ResetPeriod period, int64_t unixSeconds) {
  const int64_t day = DayIndex(unixSeconds);
  switch (period) {
    case ResetPeriod::Day:
      return day;
    // 1970-01-01 was a Thursday: shifting by 3 days makes every index start on a Monday.
    case ResetPeriod::Week:
      // Day 3 (Sunday) gives 6 / 7 = 0 and day 4 (Monday) gives 1.
      return FloorDiv(day + 3, 7);
    case ResetPeriod::Month: {
      int y, m, d;
      CivilFromDays(day, y, m, d);
      return int64_t{y - 1970} * 12 + (m - 1);
    }
  }
  return day;
}

int64_t NextPeriodStart(ResetPeriod period, int64_t unixSeconds) {
  const int64_t index = PeriodIndex(period, unixSeconds);
  switch (period) {
    case ResetPeriod::Day:
      return (index + 1) * kDay;
    case ResetPeriod::Week:
      // Undoes the shift of 3 days: from week 0 the next start is day 7 - 3 = 4, Monday
      // 1970-01-05.
      return ((index + 1) * 7 - 3) * kDay;
    case ResetPeriod::Month: {
      const int64_t next = index + 1;
      // December 1970 has index 11, so next is 12, which splits into year 1971 and month 1.
      const int year = static_cast<int>(1970 + FloorDiv(next, 12));
      const int month = static_cast<int>(next - FloorDiv(next, 12) * 12) + 1;
      return DaysFromCivil(year, month, 1) * kDay;
    }
  }
  return (index + 1) * kDay;
}

CivilTime ToCivil(int64_t unixSeconds) {
  CivilTime t;
  const int64_t day = DayIndex(unixSeconds);
  const int64_t secs = unixSeconds - day * kDay;
  CivilFromDays(day, t.year, t.month, t.day);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  // Day 0 gives 4, a Thursday; the floored remainder stays within 0 to 6 for negative days too.
  t.weekday = static_cast<int>(day + 4 - FloorDiv(day + 4, 7) * 7);
  t.dayOfYear = static_cast<int>(day - DaysFromCivil(t.year, 1, 1) + 1);
  return t;
}

int IsoWeekNumber(int64_t unixSeconds) {
  const int64_t day = DayIndex(unixSeconds);
  const int64_t mondayBased = day + 3 - FloorDiv(day + 3, 7) * 7;  // 0 = Monday
  // A week belongs to the year of its Thursday. For Friday 2021-01-01 that is 2020-12-31, 365 days
  // after 1 January 2020, so the week is 365 / 7 + 1 = 53.
  const int64_t thursday = day - mondayBased + 3;
  int year, month, dayOfMonth;
  CivilFromDays(thursday, year, month, dayOfMonth);
  return static_cast<int>((thursday - DaysFromCivil(year, 1, 1)) / 7 + 1);
}

std::string IsoUtc(int64_t unixSeconds) {
  const CivilTime t = ToCivil(unixSeconds);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buffer;
}

std::string IsoUtcWithOffset(int64_t unixMillis) {
  const int64_t seconds = FloorDiv(unixMillis, 1000);
  // Never negative, because the seconds were rounded down; the text shows it as microseconds, so
  // 123 becomes ".123000".
  const int millis = static_cast<int>(unixMillis - seconds * 1000);
  const CivilTime t = ToCivil(seconds);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%06d+00:00", t.year, t.month, t.day,
                t.hour, t.minute, t.second, millis * 1000);
  return buffer;
}

}  // namespace wr::server::ServerCalendar
