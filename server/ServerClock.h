#pragma once
// The title server's notion of "now". Every rule that depends on the date (redemption days, grant days,
// statistic resets, time-stamp windows, the world-time answer) reads this clock, and the test controls
// shift it, so that day, week and month changes can be tested without waiting.
#include <atomic>
#include <cstdint>

namespace wr::server {

class ServerClock {
 public:
  // Milliseconds since 1970-01-01 00:00 UTC: the system clock plus the current shift.
  int64_t NowMillis() const;
  int64_t NowSeconds() const;
  // Moves the clock by `seconds` (negative moves it back); shifts add up.
  void Shift(int64_t seconds);
  void ResetShift();
  int64_t ShiftSeconds() const { return shiftMillis_.load() / 1000; }

  // The unshifted system clock, for things that must not move with the shift (session lifetimes).
  static int64_t RealNowSeconds();

 private:
  std::atomic<int64_t> shiftMillis_{0};
};

}  // namespace wr::server
