/*
 * Shows the title's ledger page by page, with the redemption meter beside it. Opening and paging
 * lead to Refresh, which draws the meter and the waiting lines first and then asks the title for
 * the page in page_. A readable answer goes through Parse to Show; a failed or unreadable one
 * falls back to ShowCached, which sends the stored first page down the same path. request_ ties an
 * answer to the latest read, and nextDayAt_ lets Update run the countdown without asking again.
 */
#include "game/online/EarningsPage.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "game/online/DateTimeText.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/RunSession.h"
#include "game/online/WalletBookings.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/PhoneClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;

namespace {

constexpr int64_t kDay = 86400;

// The phone's clock (scenario runs move it), and real seconds since start (frame based, so scripted
// runs repeat).
int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(device::PhoneClock::Now().time_since_epoch())
      .count();
}
// The countdown to the next redemption day is kept on this scale, so a change of the phone's clock
// between two reads does not move it.
double SteadySeconds() {
  return Time::unscaledTime();
}

// "Jan 3, 10:12" in the phone's time zone.
std::string LocalWhen(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%b %e, %H:%M", &local);
  std::string out = text;
  // %e pads a one-digit day with a space, which leaves two spaces after the month; one is dropped.
  // A two-digit day has no double space and stays as it is.
  if (const size_t twoSpaces = out.find("  "); twoSpaces != std::string::npos) out.erase(twoSpaces, 1);
  return out;
}

std::string LocalClock(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[8];
  std::strftime(text, sizeof text, "%H:%M", &local);
  return text;
}

void SetText(const std::vector<Ref<Text>>& column, size_t row, const std::string& value) {
  if (row < column.size())
    if (Text* t = column[row].get()) t->text = value;
}

}  // namespace

std::string EarningsPage::Describe(const std::string& function, const std::string& currency, int64_t amount) {
  struct Name {
    const char* function;
    const char* text;
  };
  static constexpr Name kNames[] = {
      {"spinFortuneWheel", "Lucky wheel"},          {"claimWheelPrize", "Lucky wheel"},
      {"RedeemReferral", "Referral code redeemed"}, {"referralReward", "Referral from a friend"},
      {"grantShareReward", "Share reward"},         {"subtractZoritForTournament", "Tournament fee"},
      {"tournamentPrize", "Tournament prize"},      {"subtractPoint", "Sent to the wallet app"},
      {"withdrawZorit", "Sent to the wallet app"},  {"addZorit", "Zorit reward"},
      {"opening balance", "Balance carried over"},  {"addPoint", "Points granted"},
  };
  if (function == "withdraw")
    return currency == "SR" ? "Redeemed today" : "Withdrawal to your payment account";
  if (function == "setsatRedeemed" || function == "hasDayPassed") return "New redemption day";
  // Verified runs book under "verified level N" / "verified bonus level N".
  if (function.starts_with("verified level ")) return "Level " + function.substr(15) + " verified";
  // 21 is the length of the prefix, so "verified bonus level 3" leaves "3" for the text.
  if (function.starts_with("verified bonus level "))
    return "Bonus level " + function.substr(21) + " verified";
  for (const Name& n : kNames)
    if (function == n.function) return n.text;
  (void)amount;
  // A function without an entry shows under its own name, so a new ledger function needs a line in
  // kNames to read well.
  return function;
}

std::string EarningsPage::AmountText(const std::string& currency, int64_t amount) {
  // The sign is kept apart from the digits because -50 / 100 is 0 in integer division and would
  // lose its minus. -50 ZR becomes "-0", then "-0.50", then "-0.5".
  const char* sign = amount < 0 ? "-" : "+";
  const int64_t magnitude = amount < 0 ? -amount : amount;
  if (currency != "ZR") return sign + std::to_string(magnitude);
  // Zorit are kept in hundredths: 150 is 1.5.
  std::string text = sign + std::to_string(magnitude / 100);
  if (const int64_t cents = magnitude % 100; cents != 0) {
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02d", static_cast<int>(cents));
    text += '.';
    text += fraction;
    if (text.back() == '0') text.pop_back();
  }
  return text;
}

std::string EarningsPage::IconOf(const std::string& currency) {
  return currency == "ZR" ? "gem" : "sats";
}

std::string EarningsPage::NextDayText(int64_t secondsLeft) {
  if (secondsLeft < 0) secondsLeft = 0;
  // Minutes round up, so the last seconds read as 1 min rather than 0: 18720 s is 5 h and 720 s,
  // and (720 + 59) / 60 gives 12.
  const int64_t hours = secondsLeft / 3600, minutes = (secondsLeft % 3600 + 59) / 60;
  if (hours == 0) return "Next redemption day in " + std::to_string(minutes) + " min";
  return "Next redemption day in " + std::to_string(hours) + " h " + std::to_string(minutes % 60) + " min";
}

// All or nothing: one entry with a missing or mistyped field rejects the whole answer, so Show
// gets no half-read row. Stored answers pass the same checks as fresh ones.
std::optional<EarningsPage::Ledger> EarningsPage::Parse(const json& functionResult) {
  // The function's answer: {"type": "getLedger", "success": true, "data": {"entries", "hasMore",
  // "serverTime"}}.
  if (!functionResult.is_object()) return std::nullopt;
  const auto data = functionResult.find("data");
  if (data == functionResult.end() || !data->is_object()) return std::nullopt;
  if (const auto ok = functionResult.find("success");
      ok == functionResult.end() || !ok->is_boolean() || !ok->get<bool>())
    return std::nullopt;
  const json& answer = *data;
  const auto entries = answer.find("entries");
  if (entries == answer.end() || !entries->is_array() || entries->size() > 100) return std::nullopt;
  Ledger out;
  for (const json& e : *entries) {
    if (!e.is_object()) return std::nullopt;
    const auto currency = e.find("currency"), amount = e.find("amount"), function = e.find("function"),
               time = e.find("serverTime");
    if (currency == e.end() || !currency->is_string() || amount == e.end() || !amount->is_number_integer() ||
        function == e.end() || !function->is_string() || time == e.end() || !time->is_number_integer())
      return std::nullopt;
    out.rows.push_back({currency->get<std::string>(), amount->get<int64_t>(), function->get<std::string>(),
                        time->get<int64_t>()});
  }
  // These two are optional: when absent or of another type they keep their defaults and the rows
  // still count.
  if (const auto more = answer.find("hasMore"); more != answer.end() && more->is_boolean())
    out.hasMore = more->get<bool>();
  if (const auto now = answer.find("serverTime"); now != answer.end() && now->is_number_integer())
    out.serverTime = now->get<int64_t>();
  return out;
}

void EarningsPage::Awake() {
  instance = this;
}

void EarningsPage::OnDestroy() {
  // Another page may have taken over the instance in its Awake; clearing it then would cut off the
  // newer one.
  if (instance.get() == this) instance = nullptr;
}

bool EarningsPage::shown() const {
  const GameObject* panel = Panel.get();
  return panel && panel->activeSelf();
}

void EarningsPage::Open() {
  if (GameObject* panel = Panel.get()) panel->SetActive(true);
  page_ = 0;
  Refresh();
}

void EarningsPage::Close() {
  // A read under way is not cancelled: its answer still fills the hidden labels and, for the first
  // page, the stored copy.
  if (GameObject* panel = Panel.get()) panel->SetActive(false);
}

void EarningsPage::NextPage() {
  ++page_;
  Refresh();
}

void EarningsPage::PreviousPage() {
  if (page_ == 0) return;
  --page_;
  Refresh();
}

void EarningsPage::Refresh() {
  ShowMeter();
  ShowWaiting();
  PlayfabGameController* controller = PlayfabGameController::Instance.get();
  if (!controller || !backend::PlayFab().IsClientLoggedIn()) return ShowCached("Offline");
  if (Text* s = StatusTxt.get()) s->text = "Loading\u2026";
  // If the player pages on twice, the first answer carries, say, 1 while request_ is already 2;
  // both callbacks drop it, so a slow answer cannot replace a later page.
  const int request = ++request_;
  const int page = page_;
  Ref<EarningsPage> self = this;
  controller->ExecuteFunction(
      "getLedger", nlohmann::ordered_json{{"page", page}, {"pageSize", kPageSize}}, false,
      [self, request, page](PlayfabGameController&, const json& answer) {
        EarningsPage* p = self.get();
        if (!p || request != p->request_) return;
        const std::optional<Ledger> ledger = Parse(answer);
        if (!ledger) {
          Log::Warning("The earnings answer could not be read; the last page read is shown");
          return p->ShowCached("Could not read the title's answer");
        }
        // Stored after Parse accepted it, so a bad answer leaves the earlier copy alone.
        // ShowCached needs the first page only.
        if (page == 0) {
          PlayerPrefs::SetString(kCacheKey, answer.dump());
          PlayerPrefs::SetString(kCacheTimeKey, std::to_string(NowSeconds()));
        }
        if (ledger->serverTime) {
          // Seconds to the next multiple of kDay: at 100000 this is (1 + 1) * 86400 - 100000 =
          // 72800, and exactly on a boundary a full day. Adding SteadySeconds gives a moment the
          // phone can count down to.
          const int64_t left = (*ledger->serverTime / kDay + 1) * kDay - *ledger->serverTime;
          p->nextDayAt_ = static_cast<int64_t>(SteadySeconds()) + left;
        }
        p->Show(*ledger, "Page " + std::to_string(page + 1));
        p->ShowMeter();
      },
      [self, request](PlayfabGameController&, const backend::PlayFabError& error) {
        EarningsPage* p = self.get();
        if (!p || request != p->request_) return;
        Log::Warning("The earnings page could not be read: " + error.GenerateErrorReport());
        p->ShowCached("Offline");
      });
}

void EarningsPage::Update() {
  // The countdown moves on by itself between reads.
  if (!shown()) return;
  // Frames add up to about one redraw a second. Dropping the remainder causes no drift, because
  // ShowMeter works from nextDayAt_.
  meterClock_ += Time::unscaledDeltaTime();
  if (meterClock_ < 1.0f) return;
  meterClock_ = 0;
  ShowMeter();
}

void EarningsPage::Show(const Ledger& ledger, const std::string& status) {
  // Runs over the page's rows and not over the entries, so rows left from a fuller page are
  // cleared.
  for (size_t i = 0; i < static_cast<size_t>(kPageSize); ++i) {
    const bool has = i < ledger.rows.size();
    const Row* r = has ? &ledger.rows[i] : nullptr;
    // The first row stays active without an entry, since it carries the "Nothing earned yet" text.
    if (i < RowObj.size())
      if (GameObject* go = RowObj[i].get()) go->SetActive(has || i == 0);
    SetText(WhenTxt, i, has ? LocalWhen(r->serverTime) : "");
    SetText(WhatTxt, i,
            has ? Describe(r->function, r->currency, r->amount) : (i == 0 ? "Nothing earned yet" : ""));
    SetText(AmountTxt, i, has ? AmountText(r->currency, r->amount) : "");
    if (i < IconImg.size())
      if (Image* icon = IconImg[i].get()) {
        icon->sprite = has ? IconOf(r->currency) : "";
        if (GameObject* go = icon->gameObject()) go->SetActive(has);
      }
  }
  if (Text* s = StatusTxt.get()) s->text = status;
  // Depends on page_ and not on the ledger, so page_ must be set before Show is called.
  if (GameObject* prev = PrevButton.get()) prev->SetActive(page_ > 0);
  if (GameObject* next = NextButton.get()) next->SetActive(ledger.hasMore);
}

void EarningsPage::ShowCached(const std::string& why) {
  // Text that is not JSON gives a discarded value instead of an exception, and Parse rejects it.
  // The stored serverTime is out of date by now, so the countdown is left alone.
  const std::optional<Ledger> cached =
      Parse(json::parse(PlayerPrefs::GetString(kCacheKey, ""), nullptr, false));
  if (!cached) {
    Show(Ledger{}, why + ": nothing read yet");
    return;
  }
  page_ = 0;
  Ledger shown = *cached;
  shown.hasMore = false;  // further pages need the title
  const std::string at = PlayerPrefs::GetString(kCacheTimeKey, "");
  int64_t when = 0;
  // stoll throws on text that is not a number or is out of range; the page is then shown without
  // its "as of" time.
  try {
    when = at.empty() ? 0 : std::stoll(at);
  } catch (const std::exception&) {
    when = 0;
  }
  Show(shown, when > 0 ? why + ": as of " + LocalClock(when) : why);
}

void EarningsPage::ShowMeter() {
  const PlayfabGameController* c = PlayfabGameController::Instance.get();
  const int redeemed = c ? c->totalSatoshiRedeemed : 0;
  // The fallback of 200 also keeps the division below from dividing by zero. 80 of 200 fills 0.4;
  // without the casts it would be cut to 0.
  const int cap = c && c->satsRedeemedValue > 0 ? c->satsRedeemedValue : 200;
  if (Text* t = MeterTxt.get())
    t->text = "REDEEMED TODAY " + std::to_string(redeemed) + "/" + std::to_string(cap);
  if (Image* fill = MeterFill.get())
    fill->set_fillAmount(static_cast<float>(redeemed) / static_cast<float>(cap));
  // Once the moment has passed, NextDayText holds at 0 min until a later answer sets a new one.
  if (Text* t = NextDayTxt.get()) {
    t->text = nextDayAt_ ? NextDayText(*nextDayAt_ - static_cast<int64_t>(SteadySeconds()))
                         : "Next redemption day: waiting for the title's clock";
  }
}

void EarningsPage::ShowWaiting() {
  std::string lines;
  for (const WalletBooking& b : WalletBookings::Load()) {
    if (!lines.empty()) lines += '\n';
    lines += b.waitingText() + (b.reason.empty() ? "" : " (" + b.reason + ")");
  }
  // The last run of this session, while the title checks it or when it refused it.
  const RunSession::Verdict run = RunSession::verdict();
  if (run == RunSession::Verdict::Checking || run == RunSession::Verdict::Refused) {
    if (!lines.empty()) lines += '\n';
    lines += "Last run: " + RunSession::StatusText();
  }
  if (Text* t = WaitingTxt.get()) t->text = lines.empty() ? "No withdrawal or run is waiting" : lines;
}

// Fields and methods are reached by these strings, so changing one breaks whatever refers to it by
// name.
WR_COMPONENT(EarningsPage, t) {
  t.field("Panel", &EarningsPage::Panel);
  t.field("RowObj", &EarningsPage::RowObj);
  t.field("WhenTxt", &EarningsPage::WhenTxt);
  t.field("WhatTxt", &EarningsPage::WhatTxt);
  t.field("AmountTxt", &EarningsPage::AmountTxt);
  t.field("IconImg", &EarningsPage::IconImg);
  t.field("MeterTxt", &EarningsPage::MeterTxt);
  t.field("MeterFill", &EarningsPage::MeterFill);
  t.field("NextDayTxt", &EarningsPage::NextDayTxt);
  t.field("WaitingTxt", &EarningsPage::WaitingTxt);
  t.field("StatusTxt", &EarningsPage::StatusTxt);
  t.field("PrevButton", &EarningsPage::PrevButton);
  t.field("NextButton", &EarningsPage::NextButton);
  t.method("Open", &EarningsPage::Open);
  t.method("Close", &EarningsPage::Close);
  t.method("NextPage", &EarningsPage::NextPage);
  t.method("PreviousPage", &EarningsPage::PreviousPage);
  t.method("Refresh", &EarningsPage::Refresh);
  t.instance([] { return EarningsPage::instance.get(); });
}
