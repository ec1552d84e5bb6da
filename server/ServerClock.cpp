/*
 * Adds an atomic shift to the system clock on every read, so a shift made on one thread is seen by
 * the others without a lock.
 */
#include "server/ServerClock.h"

#include <chrono>

namespace wr::server {

namespace {
int64_t SystemMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t ServerClock::NowMillis() const {
  return SystemMillis() + shiftMillis_.load();
}

int64_t ServerClock::NowSeconds() const {
  int64_t ms = NowMillis();
  // Rounds down before 1970 as well: -1 ms is second -1.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void ServerClock::Shift(int64_t seconds) {
  shiftMillis_.fetch_add(seconds * 1000);
}

void ServerClock::ResetShift() {
  shiftMillis_.store(0);
}

int64_t ServerClock::RealNowSeconds() {
  return SystemMillis() / 1000;
}

}  // namespace wr::server
