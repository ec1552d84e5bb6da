#pragma once
// The phone's own wall clock. The player can set it to anything, so nothing that pays or locks may
// trust it alone; the game uses it for time stamps and as the base of clocks corrected by server time.
// Scenario runs and tests move it with Shift() to play a phone whose clock is wrong. Main thread only.
#include <chrono>
#include <cstdint>

namespace wr::device::PhoneClock {
// The system clock plus the current shift.
std::chrono::system_clock::time_point Now();
// Moves the phone's clock by `seconds` (negative moves it back); shifts add up.
void Shift(int64_t seconds);
void ResetShift();
int64_t ShiftSeconds();
}  // namespace wr::device::PhoneClock
