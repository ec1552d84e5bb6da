#pragma once
// Date-times of the reward screens: the world-time service's ISO 8601 answer, the phone's local time
// zone, the text form "MM/dd/yyyy HH:mm:ss" kept in the preference store, and the day number yyyymmdd.
// A local date-time is counted in seconds from 0001-01-01 00:00:00 (its minimum, 0) in the phone's zone.
#include <cstdint>
#include <optional>
#include <string>

namespace DateTimeText {

// Seconds since 1970-01-01 00:00 UTC of "2026-12-18T10:11:12.477048-05:00" (1 to 9 fraction digits,
// "Z" or a "±HH:MM" offset; a text without an offset counts as UTC). Nothing for anything else.
std::optional<int64_t> ParseIso8601(const std::string& text);
// The moment of a world-time service's answer body ({"datetime": ISO 8601, ...}); nothing when the body
// is not such an object.
std::optional<int64_t> ParseWorldTimeAnswer(const std::string& body);
// UTC seconds to the phone's local date-time.
int64_t UtcToLocal(int64_t utcSeconds);
// "12/18/2026 10:11:12".
std::string Format(int64_t localSeconds);
// The form above read back (fields in range, nothing after the seconds). Nothing otherwise.
std::optional<int64_t> Parse(const std::string& text);
// "10:11:12" read as seconds of the day (hours 0 to 23, minutes and seconds 0 to 59).
std::optional<int64_t> ParseTimeOfDay(const std::string& text);
// yyyymmdd of a "MM/dd/yyyy" date text; 0 when it cannot be read.
int DayNumber(const std::string& dateText);
// "{0:D2}:{1:D2}:{2:D2}" of three whole numbers.
std::string TwoDigits(int64_t a, int64_t b, int64_t c);

}  // namespace DateTimeText
