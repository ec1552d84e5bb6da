/*
 * Turns the date texts of the reward screens into second counts and back. Two scales are in use:
 * ParseIso8601 and ParseWorldTimeAnswer give UTC seconds since 1970, while UtcToLocal, Format and
 * Parse work with local seconds since year 1, and kEpochDays is the distance between them. The
 * parsers check fixed positions with Digits, and text of the wrong shape gives an empty result, or
 * 0 from DayNumber.
 */
#include "game/online/DateTimeText.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

namespace DateTimeText {
namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
const int64_t kEpochDays = (sys_days{year{1970} / January / 1} - sys_days{year{1} / January / 1}).count();

// Takes exactly count digits, with no sign or space. The length is checked first, so callers may
// ask before they know how long the text is. On failure out may hold a partial number.
bool Digits(const std::string& text, size_t at, size_t count, int& out) {
  if (at + count > text.size()) return false;
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

bool ValidDate(int y, int m, int d) {
  return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

int64_t CivilSeconds(int y, int m, int d, int hh, int mm, int ss) {
  const int64_t days = sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}}
                           .time_since_epoch()
                           .count();
  return days * 86400 + hh * 3600 + mm * 60 + ss;
}

}  // namespace

std::optional<int64_t> ParseIso8601(const std::string& t) {
  int y, mo, d, hh, mm, ss;
  // The length test has to stand before the direct reads of t[4] to t[16], which rely on it to
  // stay in range.
  if (!Digits(t, 0, 4, y) || t.size() < 19 || t[4] != '-' || !Digits(t, 5, 2, mo) || t[7] != '-' ||
      !Digits(t, 8, 2, d) || (t[10] != 'T' && t[10] != ' ') || !Digits(t, 11, 2, hh) || t[13] != ':' ||
      !Digits(t, 14, 2, mm) || t[16] != ':' || !Digits(t, 17, 2, ss))
    return std::nullopt;
  // A leap second, written as 60, is refused as well.
  if (!ValidDate(y, mo, d) || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
  size_t i = 19;
  if (i < t.size() && t[i] == '.') {
    size_t digits = 0;
    while (++i < t.size() && t[i] >= '0' && t[i] <= '9') ++digits;
    // The fraction is checked but dropped, not rounded: 12.977 counts as 12 seconds.
    if (digits == 0 || digits > 9) return std::nullopt;
  }
  int64_t offset = 0;
  if (i < t.size()) {
    if (t[i] == 'Z' && i + 1 == t.size()) {
      // UTC
    } else if ((t[i] == '+' || t[i] == '-') && t.size() == i + 6 && t[i + 3] == ':') {
      int oh, om;
      if (!Digits(t, i + 1, 2, oh) || !Digits(t, i + 4, 2, om) || oh > 23 || om > 59) return std::nullopt;
      offset = (oh * 3600 + om * 60) * (t[i] == '-' ? -1 : 1);
    } else {
      return std::nullopt;
    }
  }
  // The offset says how far the written time is ahead of UTC, so it is subtracted: 10:11:12-05:00
  // becomes 15:11:12 UTC.
  return CivilSeconds(y, mo, d, hh, mm, ss) - offset;
}

std::optional<int64_t> ParseWorldTimeAnswer(const std::string& body) {
  // With exceptions turned off, a malformed body gives a discarded value, which is not an object
  // and so fails the next test.
  const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
  if (!answer.is_object()) return std::nullopt;
  const auto datetime = answer.find("datetime");
  if (datetime == answer.end() || !datetime->is_string()) return std::nullopt;
  return ParseIso8601(datetime->get<std::string>());
}

int64_t UtcToLocal(int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is the zone's offset at that very moment, daylight saving included.
  return utcSeconds + local.tm_gmtoff + kEpochDays * 86400;
}

std::string Format(int64_t localSeconds) {
  // Anything before the minimum is shown as 01/01/0001 00:00:00.
  if (localSeconds < 0) localSeconds = 0;
  const int64_t days = localSeconds / 86400 - kEpochDays;
  const int64_t rest = localSeconds % 86400;
  const year_month_day ymd{sys_days{std::chrono::days{days}}};
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02lld:%02lld:%02lld",
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(ymd.year()), static_cast<long long>(rest / 3600),
                static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
  return buffer;
}

std::optional<int64_t> Parse(const std::string& t) {
  int mo, d, y;
  if (t.size() != 19 || !Digits(t, 0, 2, mo) || t[2] != '/' || !Digits(t, 3, 2, d) || t[5] != '/' ||
      !Digits(t, 6, 4, y) || t[10] != ' ')
    return std::nullopt;
  const std::optional<int64_t> time = ParseTimeOfDay(t.substr(11));
  // Year 0 lies before the start of the count and would give a negative result; 01/01/0001
  // 00:00:00 gives exactly 0.
  if (!time || y < 1 || !ValidDate(y, mo, d)) return std::nullopt;
  return CivilSeconds(y, mo, d, 0, 0, 0) + kEpochDays * 86400 + *time;
}

std::optional<int64_t> ParseTimeOfDay(const std::string& t) {
  int hh, mm, ss;
  if (t.size() != 8 || !Digits(t, 0, 2, hh) || t[2] != ':' || !Digits(t, 3, 2, mm) || t[5] != ':' ||
      !Digits(t, 6, 2, ss) || hh > 23 || mm > 59 || ss > 59)
    return std::nullopt;
  return hh * 3600 + mm * 60 + ss;
}

int DayNumber(const std::string& t) {
  int mo, d, y;
  if (t.size() != 10 || !Digits(t, 0, 2, mo) || t[2] != '/' || !Digits(t, 3, 2, d) || t[5] != '/' ||
      !Digits(t, 6, 4, y))
    return 0;
  // The year weighs most, so numbers compare in date order: 12/31/2026 gives 20261231, which is
  // below 20270101.
  return y * 10000 + mo * 100 + d;
}

// Two digits are the least width, not a limit: 100 prints as 100.
std::string TwoDigits(int64_t a, int64_t b, int64_t c) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(a),
                static_cast<long long>(b), static_cast<long long>(c));
  return buffer;
}

}  // namespace DateTimeText
