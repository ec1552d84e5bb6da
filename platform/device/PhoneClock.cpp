/*
 * Adds one process-wide shift in whole seconds to the system clock: after Shift(60) and
 * Shift(-10), Now() reads 50 seconds ahead.
 */
#include "platform/device/PhoneClock.h"

namespace wr::device::PhoneClock {
namespace {
int64_t& ShiftStore() {
  static int64_t shift = 0;
  return shift;
}
}  // namespace

std::chrono::system_clock::time_point Now() {
  return std::chrono::system_clock::now() + std::chrono::seconds(ShiftStore());
}

void Shift(int64_t seconds) {
  ShiftStore() += seconds;
}

void ResetShift() {
  ShiftStore() = 0;
}

int64_t ShiftSeconds() {
  return ShiftStore();
}
}  // namespace wr::device::PhoneClock
