/*
 * Runs the withdraw button's waiting period from two stored preferences, so it survives a restart.
 * The start preference is empty (no period), Standby (claimed, start not yet stamped) or a time of
 * day, and the second one holds its day number. A claim writes Standby, a check fetches the
 * server's time, and updateTime then turns the stored state into a free button, a countdown or a
 * later retry. Update only animates between checks; when it runs out, another check decides.
 */
#include "game/online/TimeCashOutMnager.h"

#include <algorithm>

#include "game/online/DateTimeText.h"
#include "game/online/TimeManger.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
constexpr const char* kStandby = "Standby";
}

void TimeCashOutMnager::Start() {
  instance = this;
  // Until this is set OnEnable does nothing, so the first showing does not start a second check
  // beside the one from Start.
  started_ = true;
  if (PlayerPrefs::GetString(DataName, "").empty()) {
    Log::Info("==> Enableing button");
    enableButton();
  } else {
    disableButton();
    StartCoroutine(CheckTime());
  }
}

// Standby counts as stored too, so a claim still waiting for its start time is checked again like
// a running period.
bool TimeCashOutMnager::periodStored() const {
  return !PlayerPrefs::GetString(DataName, "").empty();
}

// The button test matters because freeing the button does not erase the stored start. Without it,
// each return to the screen would disable a free button for the length of a fetch.
void TimeCashOutMnager::OnEnable() {
  // The screen shown again: what is left is asked of the server anew (Start does it the first time).
  if (started_ && periodStored() && !(timerButton && timerButton->interactable)) RetryCheck();
}

// A stopped routine never reaches its own decrement, so the count is reset here; left above zero,
// it would make RetryCheck turn down every later check.
void TimeCashOutMnager::OnDisable() {
  // Hiding the screen stops its routines, with any check under way.
  checksRunning_ = 0;
}

void TimeCashOutMnager::OnApplicationFocus(bool hasFocus) {
  // Back from another app: hours may have passed that the frame clock did not see.
  if (hasFocus && periodStored() && !(timerButton && timerButton->interactable)) RetryCheck();
}

void TimeCashOutMnager::RetryCheck() {
  // Drops a retry still scheduled, so a check started by a return to the app is not followed by a
  // leftover one.
  CancelInvoke("RetryCheck");
  if (checksRunning_ == 0) StartCoroutine(CheckTime());
}

void TimeCashOutMnager::rewardClicked() {
  Log::Info("==> Claim Button Clicked");
  // The start is not known yet: updateTime replaces this mark with the server's time once the
  // fetch has ended.
  PlayerPrefs::SetString(DataName, kStandby);
  StartCoroutine(CheckTime());
}

Routine TimeCashOutMnager::CheckTime() {
  // A count and not a flag, because Start, Update and rewardClicked start checks without asking
  // whether one is running. Each exit below must lower it again.
  ++checksRunning_;
  // Comes before the label text, since disableButton writes a text of its own.
  disableButton();
  if (Text* t = timeLabel.get()) t->text = "Checking the time";
  Log::Info("==> Checking for new time");
  TimeManger* clock = TimeManger::sharedInstance.get();
  if (!clock) {
    Log::Error("The cash-out timer has no server time in this scene");
    --checksRunning_;
    co_return;
  }
  Coroutine fetch = clock->StartGetMyTime();
  co_await fetch;
  --checksRunning_;
  updateTime();
  ++checksCompleted;
  Log::Info("==> Time check complete!");
}

void TimeCashOutMnager::updateTime() {
  TimeManger* clock = TimeManger::sharedInstance.get();
  if (!clock) return;
  const std::string stored = PlayerPrefs::GetString(DataName, "");
  if (stored == kStandby) {
    // Time and day are stored together, as later checks need both. getCurrentTimeNow also sets off
    // a new fetch, but returns the time already held.
    PlayerPrefs::SetString(DataName, clock->getCurrentTimeNow());
    PlayerPrefs::SetInt(DataName_2, clock->getCurrentDateNow());
    Log::Info("Day had passed - configuring now");
    ConfigureTimer();
    return;
  }
  if (stored.empty()) {
    enableButton();
    return;
  }
  const int started = PlayerPrefs::GetInt(DataName_2, 0);
  const int today = clock->getCurrentDateNow();
  // Day numbers have the form yyyymmdd, so they order correctly across months and years. A period
  // of 4 hours begun at 23:00 is therefore over for a check at 00:10.
  if (started < today) {
    Log::Info("Day has passed");
    _timerIsReady = false;
    enableButton();
  } else if (started == today) {
    Log::Info("Same Day - configuring now");
    ConfigureTimer();
  } else {
    // No server day known yet (or the stored one is from the future): ask again later.
    Log::Warning("error with date");
    Invoke("RetryCheck", retrySeconds);
  }
}

void TimeCashOutMnager::ConfigureTimer() {
  TimeManger* clock = TimeManger::sharedInstance.get();
  const std::optional<int64_t> start = DateTimeText::ParseTimeOfDay(PlayerPrefs::GetString(DataName, ""));
  if (!start) {
    // A broken stored start cannot be waited out; the next limit starts a new period.
    Log::Warning("The stored cash-out start cannot be read; the withdraw button is free");
    _timerComplete = true;
    enableButton();
    return;
  }
  _startTime = *start;
  // The clamps keep the period at 86399 seconds or less, under one day, so it can be measured with
  // times of day alone.
  _endTime = std::clamp(hours, 0, 23) * 3600 + std::clamp(minutes, 0, 59) * 60 + std::clamp(seconds, 0, 59);
  const int64_t now = clock ? DateTimeText::ParseTimeOfDay(clock->getCurrentTimeNow()).value_or(0) : 0;
  const int64_t elapsed = now - _startTime;
  // Start 10:00:00 (36000), period 14400, now 11:00:00 (39600): elapsed is 3600, remaining 10800,
  // timer 10800000 and the bar stands at 0.75.
  _remainingTime = _endTime - elapsed;
  timer = static_cast<double>(_remainingTime) * 1000.0;
  _value = _endTime > 0 ? static_cast<float>(_remainingTime) / static_cast<float>(_endTime) : 0.f;
  if (Image* bar = _progress.get()) bar->set_fillAmount(_value);
  Log::Info("remainingTime: " + GetRemainingTime(timer));
  // A period of zero length also ends here at once, which is why the division above is guarded.
  if (elapsed >= _endTime) {
    _timerComplete = true;
    _timerIsReady = false;
    enableButton();
  } else {
    _timerComplete = false;
    disableButton();
    _timerIsReady = true;
  }
}

void TimeCashOutMnager::Update() {
  if (!_timerIsReady || _timerComplete || !periodStored()) return;
  const float dt = Time::deltaTime();
  // The bar loses its share of the period per frame and decides the end; the milliseconds in timer
  // only feed the label. A zero length empties it in one frame.
  _value -= _endTime > 0 ? dt / static_cast<float>(_endTime) : 1.f;
  if (Image* bar = _progress.get()) bar->set_fillAmount(_value);
  timer -= static_cast<double>(dt) * 1000.0;
  if (Text* t = timeLabel.get())
    t->text = "Come back in " + GetRemainingTime(std::max(0.0, timer)) + " to more Withdrawal";
  if (_value <= 0) {
    Log::Info("==> Validating time to make sure no speed hack!");
    // Set before the check starts, or Update would start another one every frame during the fetch.
    // ConfigureTimer clears it again if the server says time is left.
    _timerComplete = true;
    StartCoroutine(CheckTime());
  }
}

void TimeCashOutMnager::enableButton() {
  if (Button* b = timerButton.get()) b->interactable = true;
  if (Text* t = timeLabel.get()) t->text = "*You can withdraw 200 sats in a day.";
}

void TimeCashOutMnager::disableButton() {
  if (Button* b = timerButton.get()) b->interactable = false;
  if (Text* t = timeLabel.get()) t->text = "Statas: Not ready";
}

std::string TimeCashOutMnager::GetRemainingTime(double milliseconds) {
  // A span already over reads 00:00:00.
  const int64_t total = milliseconds > 0 ? static_cast<int64_t>(milliseconds / 1000.0) : 0;
  // Whole days, then hours, minutes and seconds of what is left (negative spans count down too).
  const int64_t days = total / 86400;
  const int64_t rest = total - days * 86400;
  if (days <= 0) {
    // 3725 seconds read 01:02:05. From one day on, the fields shift to days, hours and minutes,
    // and the seconds are dropped.
    Timeformat = DateTimeText::TwoDigits(rest / 3600, rest / 60 % 60, rest % 60);
  } else {
    Timeformat = DateTimeText::TwoDigits(days, rest / 3600, rest / 60 % 60);
  }
  return Timeformat;
}

WR_COMPONENT(TimeCashOutMnager, t) {
  t.field("timeLabel", &TimeCashOutMnager::timeLabel);
  t.field("timerButton", &TimeCashOutMnager::timerButton);
  t.field("_progress", &TimeCashOutMnager::_progress);
  t.field("hours", &TimeCashOutMnager::hours);
  t.field("minutes", &TimeCashOutMnager::minutes);
  t.field("seconds", &TimeCashOutMnager::seconds);
  t.field("DataName", &TimeCashOutMnager::DataName);
  t.field("DataName_2", &TimeCashOutMnager::DataName_2);
  t.field("retrySeconds", &TimeCashOutMnager::retrySeconds);
  t.field("_timerComplete", &TimeCashOutMnager::_timerComplete);
  t.field("_timerIsReady", &TimeCashOutMnager::_timerIsReady);
  t.field("_value", &TimeCashOutMnager::_value);
  t.field("Timeformat", &TimeCashOutMnager::Timeformat);
  t.method("rewardClicked", &TimeCashOutMnager::rewardClicked);
  t.method("enableButton", &TimeCashOutMnager::enableButton);
  t.method("disableButton", &TimeCashOutMnager::disableButton);
  // The same text is passed to Invoke and CancelInvoke; keep them alike when renaming.
  t.method("RetryCheck", &TimeCashOutMnager::RetryCheck);
  t.instance([] { return TimeCashOutMnager::instance.get(); });
}
