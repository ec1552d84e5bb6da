/*
 * Holds the last server time as texts that readers get at once, while fetches run in coroutines
 * and replace them on completion. A reader that needs a fresh time waits on the handle of
 * StartGetMyTime first, as the cash-out check does; the plain getters answer with what is held.
 * Start launches the first fetch.
 */
#include "game/online/TimeManger.h"

#include <memory>

#include "game/online/DateTimeText.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

using namespace wr;

void TimeManger::Awake() {
  // The first component awake stays the shared one; a later one does not replace it, and its
  // destruction leaves the shared reference alone.
  if (!sharedInstance) sharedInstance = this;
}

void TimeManger::OnDestroy() {
  if (sharedInstance.get() == this) sharedInstance = nullptr;
}

void TimeManger::Start() {
  Log::Info("TimeManager script is Ready.");
  StartGetMyTime();
}

std::string TimeManger::WorldTimeUrl(const std::string& endpoint) {
  const std::string url = endpoint.empty() ? Config::GetString("services.worldTimeUrl") : endpoint;
  // An empty refusal means the address is accepted. The name passed along tells which setting or
  // field the message is about.
  const std::string refusal =
      net::CheckOutboundUrl(url, endpoint.empty() ? "services.worldTimeUrl" : "serverTimeEndpoint");
  if (refusal.empty()) return url;
  Log::Error("The world time is not asked: " + refusal);
  return "";
}

std::string TimeManger::worldTimeUrl() const {
  return WorldTimeUrl(serverTimeEndpoint);
}

Coroutine TimeManger::StartGetMyTime() {
  return StartCoroutine(getMyTime());
}

Routine TimeManger::getMyTime() {
  Ref<TimeManger> self = this;
  // The answer is applied in the completion, so the four fields always come from one fetch.
  const std::string url = worldTimeUrl();
  // Holds a Ref and looks it up on arrival, because the component may be destroyed while the
  // request is under way.
  auto done = [self](const net::HttpResponse& response) {
    TimeManger* t = self.get();
    if (!t) return;
    const std::optional<int64_t> utc =
        response.ok() ? DateTimeText::ParseWorldTimeAnswer(response.body) : std::nullopt;
    if (utc) {
      t->serverTime = DateTimeText::UtcToLocal(*utc);
      t->synchronized = true;
    } else {
      Log::Error("Failed to synchronize time with the server");
    }
    // Runs after a failure too: serverTime is then unchanged, so the texts are rebuilt from the
    // last good time, or from 0, the minimum date.
    t->_timeData = DateTimeText::Format(t->serverTime);
    // "01/01/0001 00:00:00" splits at the blank into the date "01/01/0001" and the time
    // "00:00:00".
    const size_t blank = t->_timeData.find(' ');
    t->_currentDate = t->_timeData.substr(0, blank);
    t->_currentTime = t->_timeData.substr(blank + 1);
  };
  if (url.empty()) {
    // Calls the completion by hand, so a refused address takes the same path as a failed request
    // and whoever waits on the routine still goes on.
    done(net::HttpResponse::Failed(net::TransportError::Offline, "refused address"));
    co_return;
  }
  AsyncOperationPtr op = net::Http().Get(url, {}, done);
  co_await WaitAsync(op);
}

std::string TimeManger::getCurrentTimeNow() {
  // Copied before the fetch starts, so the caller gets the held time whatever the new fetch does.
  const std::string last = _currentTime;
  StartGetMyTime();
  return last;
}

// Unlike getCurrentTimeNow this starts no fetch.
int TimeManger::getCurrentDateNow() const {
  return DateTimeText::DayNumber(_currentDate);
}

Routine TimeManger::getTime() {
  Log::Info("connecting to php");
  const std::string url = _url.empty() ? Config::GetString("services.timeManagerUrl") : _url;
  Ref<TimeManger> self = this;
  AsyncOperationPtr op = net::Http().Get(url, {}, [self](const net::HttpResponse& response) {
    TimeManger* t = self.get();
    if (!t) return;
    Log::Info(response.ok() ? "got the php information" : "Error");
    t->_timeData = response.body;
    // An answer "A/B/C" gives the date A and the time B. Without a slash the whole body becomes
    // the date and the time stays as it was.
    const size_t slash = response.body.find('/');
    t->_currentDate = response.body.substr(0, slash);
    if (slash != std::string::npos) {
      const std::string rest = response.body.substr(slash + 1);
      t->_currentTime = rest.substr(0, rest.find('/'));
    }
  });
  co_await WaitAsync(op);
}

WR_COMPONENT(TimeManger, t) {
  t.field("_url", &TimeManger::_url);
  t.field("serverTimeEndpoint", &TimeManger::serverTimeEndpoint);
  t.field("_timeData", &TimeManger::_timeData);
  t.field("_currentTime", &TimeManger::_currentTime);
  t.field("_currentDate", &TimeManger::_currentDate);
  t.field("synchronized", &TimeManger::synchronized);
  t.method("getCurrentDateNow", &TimeManger::getCurrentDateNow);
  t.instance([] { return TimeManger::sharedInstance.get(); });
}
