// Scenario steps of the phone's services and the title: deep links and the browser, app focus, the
// scripted wallet app, the phone's clock, the in-process title server's controls, and the "device"
// snapshot of what the phone's services were asked to do.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

#include "app/ScenarioRunner.h"
#include "game/online/LocalTitle.h"
#include "game/online/ToastUIController.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/PhoneClock.h"
#include "platform/device/ScriptedDeviceServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptHooks.h"
#include "platform/net/HttpClient.h"
#include "server/ServerClock.h"
#include "server/TitleServer.h"

namespace wr {
namespace {

using Json = nlohmann::json;

// The scripted stand-in, installed on first use when the run began with another implementation.
device::ScriptedDeviceServices& Scripted() {
  // The cast checks the installed object's real type, so a run that already has the scripted
  // services keeps them along with what they have recorded, and only another implementation is
  // replaced.
  if (auto* scripted = dynamic_cast<device::ScriptedDeviceServices*>(&device::Services())) return *scripted;
  auto services = std::make_unique<device::ScriptedDeviceServices>();
  // The reference is taken before the move, since `services` no longer gives access to the object
  // after it.
  device::ScriptedDeviceServices& ref = *services;
  device::SetServices(std::move(services));
  return ref;
}

// Like the other steps here, returns an empty text when done and otherwise a message saying what
// was wrong.
std::string DeepLink(const Json& arg) {
  if (!arg.is_string() || arg.get<std::string>().empty()) return "\"deeplink\" takes an address";
  Scripted();
  device::Services().DeliverDeepLink(arg.get<std::string>());
  return "";
}

// Unlike DeepLink, this accepts an empty text and only stores the address; nothing is delivered
// here.
std::string LaunchUrl(const Json& arg) {
  if (!arg.is_string()) return "\"launch_url\" takes an address";
  Scripted().SetLaunchUrl(arg.get<std::string>());
  return "";
}

// Where the browser of a "leave" step was sent back to; the player had closed the game meanwhile.
std::string& BrowserReturn() {
  // Lives as long as the process, so a "leave" target is still there for later snapshots; "follow"
  // does not touch it.
  static std::string location;
  return location;
}

// Fetches the last address the game opened, as a browser would, without following redirects, and
// hands the redirect target to the game as a deep link ("follow"), or keeps it for the device snapshot
// ("leave": the game is closed before the browser comes back, and a later start gets the link).
std::string Browser(const Json& arg) {
  if (arg != "follow" && arg != "leave") return "\"browser\" takes \"follow\" or \"leave\"";
  device::ScriptedDeviceServices& phone = Scripted();
  if (phone.openedUrls.empty()) return "the game has not opened an address";
  // The address is read but not removed, so a second "browser" step fetches the same one again
  // unless the game has opened another.
  const std::string url = phone.openedUrls.back();
  // A client of its own, pumped by the loop below. No engine frame runs during the wait, so the
  // game stands still until the step is over.
  net::HttpClient browser;
  net::HttpRequest request{.url = url, .totalTimeoutMs = 5000, .followRedirects = false};
  std::optional<net::HttpResponse> answer;
  browser.Send(request, [&](const net::HttpResponse& r) { answer = r; });
  // One second more than the request's own 5000 ms limit, so a slow page should end as a transport
  // error with its own text; "no answer" is the fallback.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
  while (!answer && std::chrono::steady_clock::now() < deadline) {
    browser.Pump();
    if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!answer) return "the browser got no answer";
  if (answer->transportError != net::TransportError::None) return "the browser failed: " + answer->error;
  const std::optional<std::string> location = answer->Header("Location");
  // Both a 3xx status and a non-empty Location are needed: a 200 that carries the header is
  // refused, and so is a 302 without it.
  if (answer->status < 300 || answer->status >= 400 || !location || location->empty())
    return "the page answered " + std::to_string(answer->status) + " without a redirect";
  if (arg == "leave") {
    BrowserReturn() = *location;
    return "";
  }
  device::Services().DeliverDeepLink(*location);
  return "";
}

// Runs frames in real time until a deep link arrives from outside the script (a second start of the
// game handing one over), at most `seconds`.
std::string WaitDeepLink(const Json& arg) {
  // Written as !(x > 0) rather than x <= 0 so that a NaN is refused too.
  if (!arg.is_number() || !(arg.get<double>() > 0) || arg.get<double>() > 60)
    return "\"wait_deeplink\" takes seconds (at most 60)";
  Engine* engine = Engine::Current();
  if (!engine) return "no engine is running";
  // Counted before the first frame, so links delivered by earlier steps do not end the wait.
  const int before = device::Services().deliveredLinkCount();
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(arg.get<double>() * 1000));
  // The count is checked ahead of the deadline, so a link that arrives during the last frame still
  // counts.
  while (device::Services().deliveredLinkCount() == before) {
    if (std::chrono::steady_clock::now() > deadline) return "no deep link arrived";
    // Frames have to run for a link to arrive at all: the listener in DeepLinkHandoff.cpp collects
    // links in its per-frame input call.
    engine->RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}

std::string Focus(const Json& arg) {
  if (!arg.is_boolean()) return "\"focus\" takes true or false";
  Engine* engine = Engine::Current();
  if (!engine) return "no engine is running";
  engine->SetFocus(arg.get<bool>());
  return "";
}

std::string Wallet(const Json& arg) {
  if (!arg.is_object()) return R"("wallet" takes {"installed": bool, "result": "success"|"failure", ...})";
  // The optionals keep "not mentioned" apart from a given value, and ScriptWallet receives that
  // difference. It is called only after the whole object has been checked, so a refused step
  // changes nothing.
  std::optional<bool> installed;
  std::optional<device::ScriptedDeviceServices::WalletResult> result;
  std::string transactionId, message;
  bool hasTransactionId = false;
  for (auto it = arg.begin(); it != arg.end(); ++it) {
    const Json& v = it.value();
    if (it.key() == "installed") {
      if (!v.is_boolean()) return "\"installed\" is true or false";
      installed = v.get<bool>();
    } else if (it.key() == "result") {
      using R = device::ScriptedDeviceServices::WalletResult;
      if (v.is_null()) {
        // An explicit null is a value of its own, R::None, while leaving "result" out passes an
        // empty optional.
        result = R::None;
      } else if (v == "success") {
        result = R::Success;
      } else if (v == "failure") {
        result = R::Failure;
      } else {
        return "\"result\" is \"success\", \"failure\" or null";
      }
    } else if (it.key() == "transactionId" || it.key() == "message") {
      if (!v.is_string()) return "\"" + it.key() + "\" is a text";
      (it.key() == "transactionId" ? transactionId : message) = v.get<std::string>();
      // Or-ed with its old value so that a "message" key cannot clear the flag, whatever order the
      // keys come in.
      hasTransactionId = hasTransactionId || it.key() == "transactionId";
    } else {
      return "unknown wallet key '" + it.key() + "'";
    }
  }
  // An empty id given on purpose plays a wallet app that reports success without one.
  if (result == device::ScriptedDeviceServices::WalletResult::Success && !hasTransactionId)
    return "a successful wallet answer needs a \"transactionId\"";
  Scripted().ScriptWallet(installed, result,
                          hasTransactionId ? std::optional<std::string>(transactionId) : std::nullopt,
                          message);
  return "";
}

// Accepts whole numbers strictly between -3153600000 and 3153600000 (100 years of 365 days), so
// 3153600000 itself is refused. The limit exceeds 32 bits, hence the LL. `out` may be written even
// when the result is false, so callers must check the result first.
bool ReadSeconds(const Json& v, int64_t& out) {
  if (!v.is_number_integer()) return false;
  out = v.get<int64_t>();
  return out > -100LL * 365 * 86400 && out < 100LL * 365 * 86400;
}

// An ISO-8601 date and time with its zone, "2027-01-03T10:00:00Z" or "2027-01-03T12:00:00+02:00" (seconds
// optional), as Unix seconds.
[[maybe_unused]] std::optional<int64_t> ParseIsoTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
  // %n stores how many characters were read and is not part of the count of 5. Requiring 16, the
  // length of "2027-01-03T10:00", refuses short fields: "2027-1-03T10:00Z" stops at 15.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &used) != 5 || used != 16)
    return std::nullopt;
  std::string rest = text.substr(16);
  // Seconds are taken only as a colon and two digits; without them `sec` stays 0 and `rest`
  // already begins with the zone.
  if (rest.size() >= 3 && rest[0] == ':' && std::isdigit(static_cast<unsigned char>(rest[1])) &&
      std::isdigit(static_cast<unsigned char>(rest[2]))) {
    sec = std::stoi(rest.substr(1, 2));
    rest = rest.substr(3);
  }
  int offset = 0;
  // What is left must be exactly a zone, so a time without one, or with fractions of a second, is
  // refused.
  if (rest == "Z") {
    offset = 0;
  } else if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':' &&
             std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c == ':' || std::isdigit(c); })) {
    const int oh = std::stoi(rest.substr(1, 2)), om = std::stoi(rest.substr(4, 2));
    if (oh > 23 || om > 59) return std::nullopt;
    // Seconds east of UTC: "+02:00" gives 7200 and "-01:30" gives -5400.
    offset = (rest[0] == '-' ? -1 : 1) * (oh * 3600 + om * 60);
  } else {
    return std::nullopt;
  }
  using namespace std::chrono;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() refuses days the calendar lacks, such as February 30.
  if (!date.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  // The offset is subtracted to get back to UTC: 12:00:00+02:00 is 43200 - 7200 = 36000 seconds
  // into the day, the same as 10:00:00Z.
  return sys_days{date}.time_since_epoch().count() * 86400LL + h * 3600 + mi * 60 + sec - offset;
}

std::string Title(const Json& arg) {
  if (!arg.is_object() || arg.size() != 1)
    return R"("title" takes {"shift_clock": SECONDS}, {"set_clock": ISO_8601} or {"fail": FUNCTION_NAME|null})";
#if defined(__EMSCRIPTEN__)
  (void)LocalTitleServer;
  return "the page's title server takes no controls from a script";
#else
  server::TitleServer* title = LocalTitleServer();
  if (!title) return "the in-process title server is not running";
  // The size check above guarantees exactly one entry, so begin() is the control that was asked
  // for.
  const std::string key = arg.begin().key();
  const Json& v = arg.begin().value();
  if (key == "shift_clock") {
    int64_t seconds = 0;
    if (!ReadSeconds(v, seconds)) return "\"shift_clock\" takes whole seconds (within 100 years)";
    title->ShiftClock(seconds);
    return "";
  }
  if (key == "set_clock") {
    const std::optional<int64_t> at = v.is_string() ? ParseIsoTime(v.get<std::string>()) : std::nullopt;
    if (!at) return R"("set_clock" takes a date and time with its zone, like "2027-01-03T10:00:00Z")";
    // A shift of 0 moves nothing and serves to read the shift so far. With real time 1000 and a
    // shift of 500, the title stands at 1500, so a target of 1600 needs 100 more, not 600.
    const int64_t now = server::ServerClock::RealNowSeconds() + title->ShiftClock(0);
    int64_t seconds = 0;
    // Wrapped in a Json only to go through the same range check as "shift_clock".
    if (!ReadSeconds(Json(*at - now), seconds)) return "\"set_clock\" takes a time within 100 years of now";
    title->ShiftClock(seconds);
    return "";
  }
  if (key == "fail") {
    if (v.is_null()) {
      title->ClearFailures();
      return "";
    }
    if (!v.is_string() || v.get<std::string>().empty())
      return "\"fail\" takes a function or call name, or null";
    // The count is the largest int, so in practice the named call keeps failing until {"fail":
    // null} clears it.
    title->FailNextCalls(v.get<std::string>(), std::numeric_limits<int>::max(), "ServiceUnavailable");
    return "";
  }
  return "unknown title control '" + key + "'";
#endif
}

std::string PhoneClockStep(const Json& arg) {
  int64_t seconds = 0;
  // The order matters: contains() must come before arg["shift"], because indexing a const object
  // by a key it lacks is not allowed.
  if (!arg.is_object() || arg.size() != 1 || !arg.contains("shift") || !ReadSeconds(arg["shift"], seconds))
    return R"("phone_clock" takes {"shift": SECONDS})";
  // Moves the phone's clock only; the title server's clock has its own controls in Title.
  device::PhoneClock::Shift(seconds);
  return "";
}

Json DeviceSnapshot(const Json& arg, std::string& error) {
  if (arg != true) {
    error = "\"device\" takes true";
    return nullptr;
  }
  device::ScriptedDeviceServices& phone = Scripted();
  Json launches = Json::array();
  for (const auto& l : phone.walletLaunches)  // the key is a secret and stays out
    launches.push_back({{"amount", l.amount}, {"symbol", l.symbol}, {"packageName", l.packageName}});
  Json shares = Json::array();
  for (const auto& s : phone.shares) shares.push_back({{"text", s.text}, {"title", s.title}});
  // Each inner pair of a text and a value becomes one key of the object.
  return {{"openedUrls", phone.openedUrls},
          {"clipboard", phone.GetClipboard()},
          {"clipboardWrites", phone.clipboardWrites},
          {"shares", shares},
          {"toasts", ToastUIController::History()},
          {"vibrations", phone.vibrations},
          {"walletLaunches", launches},
          {"walletWaiting", phone.walletLaunchWaiting()},
          {"browserReturn", BrowserReturn()},
          {"phoneClockShift", device::PhoneClock::ShiftSeconds()}};
}

}  // namespace

// Must run before a script uses these names. "launch_url" is registered as a setting and "device"
// as a snapshot; the others are steps.
void RegisterCashoutSteps() {
  ScriptHooks::Register("deeplink", DeepLink);
  ScriptHooks::Register("browser", Browser);
  ScriptHooks::Register("wait_deeplink", WaitDeepLink);
  ScriptHooks::Register("focus", Focus);
  ScriptHooks::Register("wallet", Wallet);
  ScriptHooks::Register("title", Title);
  ScriptHooks::Register("phone_clock", PhoneClockStep);
  ScriptHooks::RegisterSetting("launch_url", LaunchUrl);
  ScriptHooks::RegisterSnapshot("device", DeviceSnapshot);
}

}  // namespace wr
