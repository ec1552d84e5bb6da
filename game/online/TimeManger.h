#pragma once
// The reward screens' server time. It asks the world-time service ("services.worldTimeUrl", path
// "/api/ip") for the date and time and keeps the last answer that arrived as a date text and a time-of-day
// text, which the cash-out timer reads. Before any fetch has succeeded it holds the minimum date-time
// (01/01/0001 00:00:00); a failed fetch keeps the last good time.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class TimeManger : public wr::Component {
 public:
  static inline wr::Ref<TimeManger> sharedInstance;

  // The time-manager endpoint (path "/timemanager.php"); empty takes "services.timeManagerUrl".
  std::string _url;
  // The world-time endpoint; empty takes "services.worldTimeUrl".
  std::string serverTimeEndpoint;

  std::string _timeData = "01/01/0001 00:00:00";
  std::string _currentTime = "00:00:00";
  std::string _currentDate = "01/01/0001";
  // The last server time as a local date-time (seconds since 0001-01-01 in the phone's zone).
  int64_t serverTime = 0;
  // Whether a fetch has ever succeeded.
  bool synchronized = false;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;

  // Fetches the world time; the fields change when the answer arrives. Wait on the handle to know
  // when this fetch has finished (successful or not).
  wr::Coroutine StartGetMyTime();
  wr::Routine getMyTime();
  // Starts a fetch without waiting and returns the time of day of the last fetch that has finished.
  std::string getCurrentTimeNow();
  // yyyymmdd of the last fetch that has finished (10101 before any).
  int getCurrentDateNow() const;
  // The alternative fetch from the time-manager endpoint; nothing in the game starts it.
  wr::Routine getTime();

  // The world-time address this component asks, or empty (and an error logged) when it breaks the rule
  // for outbound addresses (https, plain http only to this machine).
  std::string worldTimeUrl() const;
  // The same for any world-time client: `endpoint`, or "services.worldTimeUrl" when it is empty.
  static std::string WorldTimeUrl(const std::string& endpoint);
};
