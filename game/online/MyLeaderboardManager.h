#pragma once
// The tournament screen: the player's own place in the current tournament's statistic, the top 50, and
// the countdown to the statistic's next reset, copied into the menu header. One instance for the whole
// run (it survives scene loads). The statistic is the online controller's current tournament, read at
// each request; an answer that arrives after another tournament was opened is dropped, so one
// tournament's standings never fill another's screen.
#include <array>
#include <chrono>
#include <string>

#include "game/online/TournamentType.h"
#include "platform/backend/PlayFabModels.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wr {
class Text;
}
class LeaderboardPlayerContainer;

class MyLeaderboardManager : public wr::Component {
 public:
  static inline wr::Ref<MyLeaderboardManager> instance;
  // Preference key of the tournament tutorial's progress: 0 not shown, 1 shown once automatically,
  // 2 shown again at the first opening.
  static constexpr const char* kTutorialKey = "TutorailData";

  wr::Ref<wr::GameObject> leaderboardTutorial;
  wr::Ref<wr::GameObject> leaderboardContainer;
  wr::Ref<LeaderboardPlayerContainer> leaderboardScoreUI;  // the row template
  wr::Ref<wr::Text> URankTxt;
  wr::Ref<wr::Text> UScoreTxt;
  wr::Ref<wr::Text> daysText;
  wr::Ref<wr::Text> HoursText;
  wr::Ref<wr::Text> MinutesText;
  wr::Ref<wr::Text> SecondsText;
  wr::Ref<wr::GameObject> LeaderboardPanel;
  wr::Ref<wr::GameObject> EntryFee;
  bool isTimerActive = false;

  void Awake() override;
  void Start() override;

  // The own place, then the list and the countdown.
  void GetPlayerLeaderboardData();
  void GetTopPlayers();
  // False stops the countdown at its next tick.
  void StartTimer(bool value);
  void GetPlayer();
  // The pay button of the fee offer: the fee of the tournament current at the press.
  void EnrollTournament();
  // Run by name 4 seconds after the first start: the automatic tutorial.
  void Tutorial();
  // The tutorial's close button.
  void CloseTutorial();

  // The countdown labels for a time to the reset: days, hours (0-23), minutes and seconds with at least
  // two digits; the first three followed by " :". A time at or past the reset reads all zeros.
  static std::array<std::string, 4> CountdownTexts(std::chrono::seconds remaining);

  // The reset the running countdown counts to (none before the first answer with an entry).
  const std::optional<wr::backend::DateTime>& countdownTarget() const { return countdownTarget_; }

 private:
  TournamentType current() const;
  bool stillCurrent(TournamentType asked) const { return asked == current(); }
  void StartCountdown(wr::backend::DateTime nextReset);
  wr::Routine Countdown(wr::backend::DateTime nextReset, int run);
  void ShowCountdown(const std::array<std::string, 4>& texts);
  std::optional<wr::backend::DateTime> countdownTarget_;
  wr::Coroutine countdown_;
  int countdownRun_ = 0;
};
