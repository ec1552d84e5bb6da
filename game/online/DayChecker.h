#pragma once
// The once-a-day notice of the cash-out screen. A withdrawal the title paid begins a cash-out day of
// `dayDurationInSeconds` when none is running (SetTime, also bound by name, begins a new one at once);
// until the target moment the label counts down "This cash-out day ends in HH:MM:SS", and otherwise
// says when the next one starts. It speaks of the day only: when the next withdrawal may be made is the
// cash-out timer's label (TimeCashOutMnager). The
// moment is measured on a clock that the phone's own clock setting cannot move: the world-time service's
// answer plus the real time that has run since it arrived. Before any answer the phone's clock stands in.
// The target and the running flag survive restarts ("TargetDate", "TimeStartNow").
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wr {
class Text;
}  // namespace wr

class DayChecker : public wr::Component {
 public:
  static constexpr const char* kTargetDateKey = "TargetDate";
  static constexpr const char* kStartNowKey = "TimeStartNow";
  static constexpr const char* kIdleText = "Your cash-out day starts with your first withdrawal";
  static constexpr const char* kCountdownText = "This cash-out day ends in ";

  // The notice of the cash-out screen on show (the first one started).
  static inline wr::Ref<DayChecker> instance;

  float dayDurationInSeconds = 86400;
  wr::Ref<wr::Text> remainingTimeText;
  // The world-time endpoint; empty takes "services.worldTimeUrl".
  std::string serverTimeEndpoint;

  int64_t targetDate = 0;  // local date-time (seconds since 0001-01-01); 0 until set
  int64_t timeOffset = 0;  // server time minus the phone's clock at the last answer, in seconds
  bool StartNow = false;

  void Start() override;
  void Update() override;

  void SetTime();
  // A withdrawal was paid: begins a day unless one is running.
  void OnWithdrawal();
  void CheckDay();
  // Local date-time now: the last server answer plus the real time since, else the phone's clock.
  int64_t GetSynchronizedTime() const;

 private:
  wr::Routine StartRoutine(bool showIdleNotice);
  // GetSynchronizedTime with the fraction of the second.
  double SynchronizedSeconds() const;
  bool synced_ = false;
  int64_t syncServerLocal_ = 0;
  double syncRealtime_ = 0;
  bool dayOverLogged_ = false;
};
