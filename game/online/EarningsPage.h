#pragma once
// The player's earnings page: what changed the balances, newest first and a page at a time, read from the
// title's ledger ("getLedger"); today's redemption meter with the time to the next redemption day by the
// title's clock; the wallet withdrawals still waiting to be booked, with their reasons; and the runs the
// title is still checking or has refused. Reached from the withdraw page and the balance header
// (HISTORY); the session's last run while the title checks it, or the reason it refused it. Offline it shows
// the last page it read, marked "as of HH:MM" (the phone's time).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class GameObject;
class Image;
class Text;
}  // namespace wr

class EarningsPage : public wr::Component {
 public:
  static inline wr::Ref<EarningsPage> instance;
  // Preference keys of the last page read: the answer as JSON and when it arrived (Unix seconds).
  static constexpr const char* kCacheKey = "earningsPage";
  static constexpr const char* kCacheTimeKey = "earningsPageAt";
  static constexpr int kPageSize = 8;

  // The page itself, shown by Open (the component sits on an always-active holder, so that buttons of
  // other pages reach it before it was first shown).
  wr::Ref<wr::GameObject> Panel;
  // One row each, top to bottom (at least kPageSize of each).
  std::vector<wr::Ref<wr::GameObject>> RowObj;  // hidden while it has no entry
  std::vector<wr::Ref<wr::Text>> WhenTxt;
  std::vector<wr::Ref<wr::Text>> WhatTxt;
  std::vector<wr::Ref<wr::Text>> AmountTxt;
  std::vector<wr::Ref<wr::Image>> IconImg;
  wr::Ref<wr::Text> MeterTxt;    // "REDEEMED TODAY 80/200"
  wr::Ref<wr::Image> MeterFill;  // filled by the share of the cap redeemed today
  wr::Ref<wr::Text> NextDayTxt;  // "Next redemption day in 5 h 12 min"
  wr::Ref<wr::Text> WaitingTxt;  // pending withdrawals and runs, one line each
  wr::Ref<wr::Text> StatusTxt;   // "Page 1", "Loading…", "Offline: as of 10:12"
  wr::Ref<wr::GameObject> PrevButton;
  wr::Ref<wr::GameObject> NextButton;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Open();
  void Close();
  void NextPage();
  void PreviousPage();
  void Refresh();

  // What a ledger entry was, in the player's words ("Lucky wheel", "Withdrawal to your payment account").
  static std::string Describe(const std::string& function, const std::string& currency, int64_t amount);
  // The signed amount in the currency's unit: "+50", "-40", Zorit from hundredths ("+1", "-0.5").
  static std::string AmountText(const std::string& currency, int64_t amount);
  // The icon of the currency's unit (points and sats: "sats", Zorit: "gem").
  static std::string IconOf(const std::string& currency);
  // "Next redemption day in 5 h 12 min" for `secondsLeft`.
  static std::string NextDayText(int64_t secondsLeft);

  struct Row {
    std::string currency;
    int64_t amount = 0;
    std::string function;
    int64_t serverTime = 0;
  };
  struct Ledger {
    std::vector<Row> rows;
    bool hasMore = false;
    std::optional<int64_t> serverTime;  // the title's clock when it answered
  };
  // A "getLedger" function result; nothing when it is not one (every field is checked).
  static std::optional<Ledger> Parse(const nlohmann::json& functionResult);

 private:
  void Show(const Ledger& ledger, const std::string& status);
  void ShowMeter();
  void ShowWaiting();
  void ShowCached(const std::string& why);
  int page_ = 0;
  int request_ = 0;                   // numbers the reads; only the latest one's answer is shown
  std::optional<int64_t> nextDayAt_;  // phone's steady seconds when the next redemption day starts
  float meterClock_ = 0;
  bool shown() const;
};
