/*
 * Counts down to a stored target time and shows what is left, so a running day outlasts a restart.
 * StartRoutine asks a time server for the time, then reads the target and the running flag from
 * the preference store; Update runs CheckDay each frame while StartNow is set. SetTime stores a
 * new target and goes through StartRoutine again. Times are local seconds from year 1, and once
 * the server has answered they advance with the engine's time since startup instead of the phone's
 * clock.
 */
#include "game/online/DayChecker.h"

#include <chrono>
#include <cmath>

#include "game/online/DateTimeText.h"
#include "game/online/TimeManger.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/PhoneClock.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
int64_t PhoneLocalNow() {
  const int64_t utc =
      std::chrono::floor<std::chrono::seconds>(device::PhoneClock::Now().time_since_epoch()).count();
  return DateTimeText::UtcToLocal(utc);
}
}  // namespace

void DayChecker::Start() {
  if (!instance) instance = this;
  StartCoroutine(StartRoutine(true));
}

Routine DayChecker::StartRoutine(bool showIdleNotice) {
  const std::string url = TimeManger::WorldTimeUrl(serverTimeEndpoint);
  // The answer can arrive after this component is gone, so the callback holds a reference it can
  // test instead of a bare this.
  Ref<DayChecker> self = this;
  auto done = [self](const net::HttpResponse& response) {
    DayChecker* d = self.get();
    if (!d) return;
    const std::optional<int64_t> utc =
        response.ok() ? DateTimeText::ParseWorldTimeAnswer(response.body) : std::nullopt;
    if (!utc) {
      Log::Error("Failed to synchronize time with the server");
      return;
    }
    d->synced_ = true;
    d->syncServerLocal_ = DateTimeText::UtcToLocal(*utc);
    d->syncRealtime_ = Time::realtimeSinceStartup();
    d->timeOffset = d->syncServerLocal_ - PhoneLocalNow();
  };
  // An empty address takes the same failure path as a failed request, and the routine still goes
  // on to the stored values.
  if (url.empty()) {
    done(net::HttpResponse::Failed(net::TransportError::Offline, "refused address"));
  } else {
    AsyncOperationPtr op = net::Http().Get(url, {}, done);
    co_await WaitAsync(op);
  }

  const std::string stored = PlayerPrefs::GetString(kTargetDateKey, "");
  if (!stored.empty()) {
    if (std::optional<int64_t> target = DateTimeText::Parse(stored)) {
      targetDate = *target;
    } else {
      Log::Warning("The stored next cash-out day cannot be read; the day counts as over");
      // Zero is the earliest possible time, so the next CheckDay finds the target passed.
      targetDate = 0;
    }
  }
  if (PlayerPrefs::GetInt(kStartNowKey, 0) == 1) {
    StartNow = true;
    dayOverLogged_ = false;
  } else if (showIdleNotice) {
    if (Text* t = remainingTimeText.get()) t->text = kIdleText;
  }
}

void DayChecker::Update() {
  if (StartNow) CheckDay();
}

double DayChecker::SynchronizedSeconds() const {
  if (!synced_) return static_cast<double>(PhoneLocalNow() + timeOffset);
  return static_cast<double>(syncServerLocal_) + (Time::realtimeSinceStartup() - syncRealtime_);
}

int64_t DayChecker::GetSynchronizedTime() const {
  return static_cast<int64_t>(std::floor(SynchronizedSeconds()));
}

void DayChecker::SetTime() {
  targetDate = GetSynchronizedTime() + static_cast<int64_t>(dayDurationInSeconds);
  // Target and flag must be stored before StartRoutine runs, because it reads both back and sets
  // StartNow from the flag.
  PlayerPrefs::SetString(kTargetDateKey, DateTimeText::Format(targetDate));
  PlayerPrefs::SetInt(kStartNowKey, 1);
  PlayerPrefs::Save();
  StartCoroutine(StartRoutine(false));
}

void DayChecker::OnWithdrawal() {
  // CheckDay clears only the stored flag when a day ends and leaves StartNow set, so both are
  // needed here. A withdrawal during a running day does not push the target back.
  const bool running = StartNow && PlayerPrefs::GetInt(kStartNowKey, 0) == 1;
  if (!running) SetTime();
}

void DayChecker::CheckDay() {
  const double now = SynchronizedSeconds();
  if (now >= static_cast<double>(targetDate)) {
    // Checked again every frame with the same result; said once.
    if (!dayOverLogged_) {
      Log::Info("The day is over!");
      dayOverLogged_ = true;
      // A finished countdown would stand at its last second: the notice says what comes next.
      if (Text* t = remainingTimeText.get()) t->text = kIdleText;
    }
    // Reads before it writes, since this line is reached every frame once the day is over.
    if (PlayerPrefs::GetInt(kStartNowKey, 0) != 0) PlayerPrefs::SetInt(kStartNowKey, 0);
    return;
  }
  dayOverLogged_ = false;
  // Whole seconds left, so a full day reads 23:59:59 just after it began.
  const int64_t left = static_cast<int64_t>(std::floor(static_cast<double>(targetDate) - now));
  // With 3725 seconds left the text ends in 01:02:05.
  if (Text* t = remainingTimeText.get())
    t->text = kCountdownText + DateTimeText::TwoDigits(left / 3600 % 24, left / 60 % 60, left % 60);
}

WR_COMPONENT(DayChecker, t) {
  t.field("dayDurationInSeconds", &DayChecker::dayDurationInSeconds);
  t.field("remainingTimeText", &DayChecker::remainingTimeText);
  t.field("serverTimeEndpoint", &DayChecker::serverTimeEndpoint);
  t.field("StartNow", &DayChecker::StartNow);
  t.method("SetTime", &DayChecker::SetTime);
  t.method("CheckDay", &DayChecker::CheckDay);
}
