#pragma once
// Guards the withdraw button once the day's withdrawal limit is reached: for a configured period the
// button is disabled, a bar drains and the label counts down. The period is measured against server
// time (TimeManger), never against the phone's clock: its start is the server's time of day, a restart
// or a return to the app recomputes what is left from the server, and when the frame-by-frame countdown
// ends the server is asked again before the button is freed. A new server day frees it at once. When
// the stored start lies after the server's day (no server time known yet) the timer retries every
// `retrySeconds` until a check gets through.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wr {
class Button;
class Image;
class Text;
}  // namespace wr

class TimeCashOutMnager : public wr::Component {
 public:
  static inline wr::Ref<TimeCashOutMnager> instance;

  wr::Ref<wr::Text> timeLabel;
  wr::Ref<wr::Button> timerButton;
  wr::Ref<wr::Image> _progress;
  // Length of the period (hours 0 to 23, minutes and seconds 0 to 59).
  int hours = 4;
  int minutes = 0;
  int seconds = 0;
  // Preference keys of the period's start (time of day, or "Standby") and of its day number.
  std::string DataName = "CashOutStart";
  std::string DataName_2 = "CashOutDay";
  float retrySeconds = 15;

  bool _timerComplete = false;
  bool _timerIsReady = false;
  int64_t _startTime = 0;      // seconds of the day
  int64_t _endTime = 0;        // seconds
  int64_t _remainingTime = 0;  // seconds
  double timer = 0;            // milliseconds left
  float _value = 1;
  std::string Timeformat;
  // Checks that got the server's time and applied it (the stuck state's included); watchers wait on it.
  int checksCompleted = 0;

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;

  void rewardClicked();
  wr::Routine CheckTime();
  void updateTime();
  void enableButton();
  void disableButton();
  std::string GetRemainingTime(double milliseconds);
  // Runs a check again (the stuck state's retry, a return to the app).
  void RetryCheck();

 private:
  void ConfigureTimer();
  bool periodStored() const;
  int checksRunning_ = 0;  // checks under way (a hidden screen stops them)
  bool started_ = false;
};
