/*
 * Loads the current tournament's standings in a chain and keeps a countdown running to the next
 * reset. GetPlayerLeaderboardData asks for the player's own place; its answer requests the top
 * list and, when it holds an entry and a reset time, starts the countdown. At zero the countdown
 * calls GetPlayerLeaderboardData again, which closes the loop for the next period. Answers come
 * back later through callbacks, so each one checks that the component still exists and that the
 * tournament it asked about is still the current one. isTimerActive and the run number decide
 * whether a countdown may go on.
 */
#include "game/online/MyLeaderboardManager.h"

#include <cstdio>

#include "game/online/LeaderboardPlayerContainer.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/fetchBalance.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/PhoneClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SingleInstance.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {

void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

void SetText(const Ref<Text>& label, const std::string& value) {
  if (Text* t = label.get()) t->text = value;
}

// Pads but never cuts: 7 becomes "07" and 123 stays "123".
std::string TwoDigits(long long v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02lld", v);
  return buffer;
}

// Drops the fraction of a second, then splits the time into a date and a time of day: 90123
// seconds after the epoch is one day and 3723 seconds, so "1970-01-02T01:02:03Z". Flooring instead
// of truncating keeps the time of day from going negative for dates before 1970.
std::string IsoUtc(backend::DateTime t) {
  const auto secs = std::chrono::floor<std::chrono::seconds>(t);
  const auto day = std::chrono::floor<std::chrono::days>(secs);
  const std::chrono::year_month_day ymd{day};
  const std::chrono::hh_mm_ss hms{secs - day};
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long long>(hms.hours().count()), static_cast<long long>(hms.minutes().count()),
                static_cast<long long>(hms.seconds().count()));
  return buffer;
}

// Seconds the countdown waits at zero before it asks for the next period's reset.
constexpr float kReloadAfterReset = 2.0f;

}  // namespace

void MyLeaderboardManager::Awake() {
  KeepSingleInstance(instance, this);
}

void MyLeaderboardManager::Start() {
  // A second copy of the component must not schedule the tutorial as well.
  if (instance.get() != this) return;
  Invoke("Tutorial", 4.0f);
}

TournamentType MyLeaderboardManager::current() const {
  const PlayfabGameController* c = PlayfabGameController::Instance.get();
  // Without a controller the daily tournament stands in, so requests still have a valid statistic
  // name.
  return c ? c->tournamentType : TournamentType::DAILY;
}

void MyLeaderboardManager::Tutorial() {
  // Acts only on progress 0 and moves it to 1 at once, so later runs do not open the tutorial here
  // again and a higher progress is not set back.
  if (PlayerPrefs::GetInt(kTutorialKey, 0) == 0) {
    SetActive(leaderboardTutorial, true);
    PlayerPrefs::SetInt(kTutorialKey, 1);
  }
}

void MyLeaderboardManager::CloseTutorial() {
  SetActive(leaderboardTutorial, false);
}

void MyLeaderboardManager::GetPlayer() {
  if (PlayfabGameController* c = PlayfabGameController::Instance.get()) c->EnrolledInTournament();
}

void MyLeaderboardManager::EnrollTournament() {
  PlayfabGameController* c = PlayfabGameController::Instance.get();
  if (!c) return;
  c->subtractZoritForTournament(Tournaments::EntryFee(c->tournamentType));
}

void MyLeaderboardManager::StartTimer(bool value) {
  isTimerActive = value;
}

void MyLeaderboardManager::GetPlayerLeaderboardData() {
  // Set before the request, because a countdown started while the flag is false would end without
  // a single tick. A StartTimer(false) that comes before the answer still wins for the same
  // reason.
  isTimerActive = true;
  // The tournament is fixed here and captured by the callback, which compares it with the one
  // current when the answer arrives.
  const TournamentType asked = current();
  const std::string statistic(Tournaments::StatisticName(asked));
  Log::Info(std::string(wr::EnumTraits<TournamentType>::names[static_cast<size_t>(asked)]) + " LeaderBoard");
  // The callbacks hold a reference they can test instead of a bare "this", since the component may
  // be gone by the time the answer comes.
  Ref<MyLeaderboardManager> self = this;
  backend::PlayFab().GetLeaderboardAroundPlayer(
      {.StatisticName = statistic, .MaxResultsCount = 1},
      [self, asked](const backend::GetLeaderboardAroundPlayerResult& result) {
        MyLeaderboardManager* m = self.get();
        if (!m || !m->stillCurrent(asked)) return;
        // With no entry for the player the list is still loaded, but the place labels and the
        // countdown are left as they are.
        if (result.Leaderboard.empty()) {
          m->GetTopPlayers();
          Log::Info("Player data not found in the leaderboard");
          return;
        }
        const backend::PlayerLeaderboardEntry& entry = result.Leaderboard.front();
        // Positions count from 0, so position 0 shows as "1.". A negative score leaves both labels
        // untouched.
        if (entry.StatValue >= 0) {
          SetText(m->URankTxt, std::to_string(entry.Position + 1) + ".");
          SetText(m->UScoreTxt, std::to_string(entry.StatValue));
        }
        Log::Info("<color=green>Position: " + std::to_string(entry.Position) + ", Name: " + entry.PlayFabId +
                  ", Score: " + std::to_string(entry.StatValue) + "</color>");
        m->GetTopPlayers();
        if (result.NextReset) m->StartCountdown(*result.NextReset);
      },
      [self](const backend::PlayFabError& error) {
        if (self) Log::Error("Failed to retrieve player leaderboard data: " + error.GenerateErrorReport());
      });
}

void MyLeaderboardManager::GetTopPlayers() {
  const TournamentType asked = current();
  Ref<MyLeaderboardManager> self = this;
  backend::PlayFab().GetLeaderboard(
      {.StatisticName = std::string(Tournaments::StatisticName(asked)),
       .StartPosition = 0,
       .MaxResultsCount = 50,
       .ProfileConstraints = backend::PlayerProfileViewConstraints{.ShowDisplayName = true}},
      [self, asked](const backend::GetLeaderboardResult& result) {
        MyLeaderboardManager* m = self.get();
        if (!m || !m->stillCurrent(asked)) return;
        GameObject* container = m->leaderboardContainer.get();
        if (!container) return;
        // The old rows go only once a valid answer is here, so a failed or outdated request leaves
        // the list on screen. This happens before the template is checked, so without a template
        // the list ends up empty.
        for (Transform* child : container->transform()->children()) Destroy(child->gameObject());
        const LeaderboardPlayerContainer* row = m->leaderboardScoreUI.get();
        if (!row) return;
        for (const backend::PlayerLeaderboardEntry& entry : result.Leaderboard) {
          GameObject* copy = Instantiate(row->gameObject(), container->transform());
          // A template that is kept inactive still gives visible rows.
          copy->SetActive(true);
          copy->set_name(entry.PlayFabId);
          auto* filled = copy->GetComponent<LeaderboardPlayerContainer>();
          if (!filled) continue;
          filled->set_rank(std::to_string(entry.Position + 1));
          // Players without a display name are listed by their account id.
          filled->set_userName(entry.DisplayName && !entry.DisplayName->empty() ? *entry.DisplayName
                                                                                : entry.PlayFabId);
          filled->set_score(std::to_string(entry.StatValue));
          // Only the first place shows the prize.
          SetActive(filled->prize, entry.Position == 0);
        }
        // The rows take their places in the list now, not at the next layout pass.
        if (auto* layout = container->GetComponent<LayoutGroup>()) layout->Arrange();
      },
      [self](const backend::PlayFabError& error) {
        if (self) Log::Error("Failed to retrieve leaderboard: " + error.GenerateErrorReport());
      });
}

// Takes the largest unit out first and splits what is left: 93784 seconds gives "01 :", "02 :",
// "03 :" and "04". The days are not capped, so a long period can show three digits.
std::array<std::string, 4> MyLeaderboardManager::CountdownTexts(std::chrono::seconds remaining) {
  using namespace std::chrono;
  // A tick can come after the reset, and without this the labels would show minus signs.
  if (remaining.count() < 0) remaining = seconds(0);
  const auto d = duration_cast<days>(remaining);
  const auto h = duration_cast<hours>(remaining - d);
  const auto m = duration_cast<minutes>(remaining - d - h);
  const auto s = remaining - d - h - m;
  return {TwoDigits(d.count()) + " :", TwoDigits(h.count()) + " :", TwoDigits(m.count()) + " :",
          TwoDigits(s.count())};
}

void MyLeaderboardManager::ShowCountdown(const std::array<std::string, 4>& texts) {
  SetText(daysText, texts[0]);
  SetText(HoursText, texts[1]);
  SetText(MinutesText, texts[2]);
  SetText(SecondsText, texts[3]);
  if (fetchBalance* header = fetchBalance::instance.get()) {
    SetText(header->_menudaysText, texts[0]);
    SetText(header->_menuHoursText, texts[1]);
    SetText(header->_menuMinutesText, texts[2]);
    SetText(header->_menuSecondsText, texts[3]);
  }
}

void MyLeaderboardManager::StartCountdown(backend::DateTime nextReset) {
  // One countdown at a time: the newest answer's reset replaces the running one.
  if (countdown_) StopCoroutine(countdown_);
  countdownTarget_ = nextReset;
  // The new run number also retires an older loop that still gets to resume: it sees that its
  // number is out of date and ends, so two loops do not write the labels in turn.
  countdown_ = StartCoroutine(Countdown(nextReset, ++countdownRun_));
}

Routine MyLeaderboardManager::Countdown(backend::DateTime nextReset, int run) {
  while (isTimerActive && run == countdownRun_) {
    // The wait comes first, so the labels change one second after the start. Both conditions are
    // tested again after it, since the screen may have stopped the timer or started a newer run
    // meanwhile.
    co_await WaitForSecondsRealtime(1.0f);
    if (!isTimerActive || run != countdownRun_) break;
    // Measured against the clock on each tick rather than counted down, so late ticks add up to no
    // error. Rounding down means that 0.4 seconds left already counts as zero; the wait below then
    // puts the reload about 1.6 seconds after the reset.
    const auto remaining = std::chrono::floor<std::chrono::seconds>(nextReset - device::PhoneClock::Now());
    ShowCountdown(CountdownTexts(remaining));
    if (remaining.count() <= 0) {
      // The period is over: wait a moment for the title's new period, then load it (and its reset).
      co_await WaitForSecondsRealtime(kReloadAfterReset);
      // If the title still answers with the old reset, the new countdown finds it past at its
      // first tick and asks again, roughly every three seconds plus the time of the request.
      if (isTimerActive && run == countdownRun_) GetPlayerLeaderboardData();
      break;
    }
  }
}

WR_COMPONENT(MyLeaderboardManager, t) {
  t.field("leaderboardTutorial", &MyLeaderboardManager::leaderboardTutorial);
  t.field("leaderboardContainer", &MyLeaderboardManager::leaderboardContainer);
  t.field("leaderboardScoreUI", &MyLeaderboardManager::leaderboardScoreUI);
  t.field("URankTxt", &MyLeaderboardManager::URankTxt);
  t.field("UScoreTxt", &MyLeaderboardManager::UScoreTxt);
  t.field("daysText", &MyLeaderboardManager::daysText);
  t.field("HoursText", &MyLeaderboardManager::HoursText);
  t.field("MinutesText", &MyLeaderboardManager::MinutesText);
  t.field("SecondsText", &MyLeaderboardManager::SecondsText);
  t.field("LeaderboardPanel", &MyLeaderboardManager::LeaderboardPanel);
  t.field("EntryFee", &MyLeaderboardManager::EntryFee);
  t.field("isTimerActive", &MyLeaderboardManager::isTimerActive);
  // Reads as an empty string until a first reset time has arrived.
  t.getter("countdownTarget", [](const MyLeaderboardManager& m) {
    return m.countdownTarget() ? IsoUtc(*m.countdownTarget()) : std::string();
  });
  t.method("GetPlayerLeaderboardData", &MyLeaderboardManager::GetPlayerLeaderboardData);
  t.method("GetTopPlayers", &MyLeaderboardManager::GetTopPlayers);
  t.method("StartTimer", &MyLeaderboardManager::StartTimer);
  t.method("GetPlayer", &MyLeaderboardManager::GetPlayer);
  t.method("EnrollTournament", &MyLeaderboardManager::EnrollTournament);
  t.method("Tutorial", &MyLeaderboardManager::Tutorial);
  t.method("CloseTutorial", &MyLeaderboardManager::CloseTutorial);
  t.instance([] { return MyLeaderboardManager::instance.get(); });
}
