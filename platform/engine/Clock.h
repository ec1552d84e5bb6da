#pragma once
// Where real time comes from. The desktop shell uses the steady clock; tests, the scenario runner and the
// headless demo use a manual clock that moves by a fixed frame time, so a run reproduces exactly.
#include <chrono>

namespace wr {

class Clock {
 public:
  virtual ~Clock() = default;
  // Real seconds since some fixed point; called once per frame.
  virtual double Now() = 0;
};

class SteadyClock final : public Clock {
 public:
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Advances by `frameTime` seconds at every call of Now() (that is, every frame).
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double frameTime = 1.0 / 60.0) : frameTime_(frameTime) {}
  double Now() override { return now_ += frameTime_; }
  void set_frameTime(double seconds) { frameTime_ = seconds; }
  double frameTime() const { return frameTime_; }

 private:
  double frameTime_;
  double now_ = 0;
};

}  // namespace wr
