#pragma once
// UTC calendar arithmetic of the title server: server days, statistic reset periods and the date-time
// texts of the answers. All times are seconds since 1970-01-01 00:00 UTC.
#include <cstdint>
#include <string>

namespace wr::server {

// How often a statistic starts again from nothing.
enum class ResetPeriod { Day, Week, Month };

namespace ServerCalendar {
// Whole days since 1970-01-01 (a server day runs from 00:00 to 24:00 UTC).
int64_t DayIndex(int64_t unixSeconds);
// The first second of the next server day.
int64_t NextDayStart(int64_t unixSeconds);

// Index of the period that contains the moment: days since 1970-01-01, weeks that start on Monday
// 00:00 UTC since the week of 1970-01-01, or months since January 1970. It is also the statistic's
// version number.
int64_t PeriodIndex(ResetPeriod period, int64_t unixSeconds);
// The first second of the period after the one that contains the moment (the statistic's next reset).
int64_t NextPeriodStart(ResetPeriod period, int64_t unixSeconds);

// "2026-12-18T10:11:12Z" (the backend's date-time form).
std::string IsoUtc(int64_t unixSeconds);
// "2026-12-18T10:11:12.123456+00:00" (the world-time service's form, from milliseconds).
std::string IsoUtcWithOffset(int64_t unixMillis);
// Parts of a moment.
struct CivilTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int weekday = 4;    // 0 = Sunday
  int dayOfYear = 1;  // 1-based
};
CivilTime ToCivil(int64_t unixSeconds);
// ISO 8601 week number (weeks start on Monday; week 1 holds the year's first Thursday).
int IsoWeekNumber(int64_t unixSeconds);
// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day);
}  // namespace ServerCalendar

}  // namespace wr::server
