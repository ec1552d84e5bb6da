/*
 * Opens a tournament and shows either its standings or its entry fee, depending on what the title
 * says about the player's enrolment. ShowTournament stores the choice in the controller,
 * EnrolledInTournament asks the title, and OnEnrolmentAnswer fills the screen. Paying the fee
 * leads back to the same check, so the standings appear through one path. A request counter in the
 * controller lets a late answer be recognised and dropped.
 */
#include "game/online/OnlineTournament.h"

#include <optional>

#include "game/online/MyLeaderboardManager.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/PlayfabGameController_local.h"
#include "game/online/ResponseData.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;
using nlohmann::ordered_json;
using online_local::SetActive;

// An unknown value is logged and leaves the earlier choice in place. With a tournament screen
// manager present the work passes to its GetPlayer; otherwise the enrolment check starts right
// here.
void OnlineTournament::ShowTournament(const std::string& value) {
  const std::optional<TournamentType> type = Tournaments::FromOpener(value);
  if (!type) {
    Log::Error("ShowTournament: unknown tournament \"" + value + "\" (daily, weekly or monthly)");
    return;
  }
  c_.tournamentType = *type;
  if (MyLeaderboardManager* m = MyLeaderboardManager::instance.get()) {
    m->GetPlayer();
  } else {
    EnrolledInTournament();
  }
}

void OnlineTournament::EnrolledInTournament() {
  // Copied for the callback, because the player may open another tournament before the answer
  // arrives.
  const TournamentType asked = c_.tournamentType;
  // Each check takes a new number, and just the latest may fill the screen. If daily was asked as
  // request 4 and weekly as request 5, the answer to 4 no longer matches the counter and is
  // dropped.
  const int request = ++c_.enrolmentRequest_;
  c_.ExecuteFunction(
      "isEnrolledInTournament", ordered_json{{"leaderBoard", std::string(Tournaments::StatisticName(asked))}},
      true,
      [asked, request](PlayfabGameController& c, const json& r) {
        OnlineTournament(c).OnEnrolmentAnswer(r, asked, request);
      },
      [](PlayfabGameController&, const backend::PlayFabError&) {});
}

void OnlineTournament::OnEnrolmentAnswer(const json& functionResult, TournamentType asked, int request) {
  const ResponseData answer = ResponseData::FromJson(functionResult);
  Log::Info("type " + answer.type + " Success: " + (answer.success ? "True" : "False") +
            " Data: " + answer.data);
  if (request != c_.enrolmentRequest_) {
    // Another tournament was opened meanwhile; its own answer fills the screen.
    Log::Info("An older enrolment answer is dropped");
    return;
  }
  // Puts the selection back to the tournament this answer is about, so that a fee paid from this
  // screen names the same one.
  c_.tournamentType = asked;
  GameObject* screen = c_.go_leaderboard.get();
  // Gives null for an unset screen or an index past the last child, and show() ignores null, so a
  // scene with fewer children loses a view but does not crash.
  auto child = [screen](int i) -> GameObject* {
    if (!screen) return nullptr;
    const auto& kids = screen->transform()->children();
    return i < static_cast<int>(kids.size()) ? kids[static_cast<size_t>(i)]->gameObject() : nullptr;
  };
  auto show = [](GameObject* g, bool on) {
    if (g) g->SetActive(on);
  };
  MyLeaderboardManager* manager = MyLeaderboardManager::instance.get();
  if (answer.success) {
    if (manager) {
      manager->GetPlayerLeaderboardData();
      SetActive(manager->LeaderboardPanel, true);
      SetActive(manager->EntryFee, false);
    }
    // Child 0 is the enrolled player's view, child 1 the low-balance view and child 2 the one for
    // a player who can pay. The code below shows one of them and hides the others.
    show(child(1), false);
    show(child(2), false);
    show(child(0), true);
    if (Text* t = c_.winningPrizeText.get()) t->text = "17000 SATS";
    return;
  }
  const int fee = Tournaments::EntryFee(asked);
  // Uses the balance stored by the last getZorit answer, or 0 when none is stored. Having exactly
  // the fee is enough: with a fee of 50, a balance of 49.5 is low and 50 is not.
  const bool lowBalance =
      PlayerPrefs::GetFloat(PlayfabGameController::kZoritKey, 0) < static_cast<float>(fee);
  if (manager) SetActive(manager->LeaderboardPanel, false);
  show(child(0), false);
  show(child(1), lowBalance);
  show(child(2), !lowBalance);
  if (Text* t = c_.lowBalanceText.get()) t->text = std::to_string(fee) + " Zorit \nneeds to participate";
  if (Text* t = c_.winningPrizeText.get()) t->text = "17000 Satoshi";
  if (Text* t = c_.entryRewardText.get())
    t->text = "The Top Player will get 17000 satoshi at the end of tournament";
  if (Text* t = c_.entryFeeText.get()) t->text = "Pay " + std::to_string(fee) + " Zorit";
}

// Charges the entry fee for the currently selected tournament, whose statistic name is read when
// the call is made and not when the answer arrives.
void OnlineTournament::subtractZoritForTournament(int amount) {
  Log::Info("SUBTRACT");
  c_.ExecuteFunction(
      "subtractZoritForTournament",
      ordered_json{{"amount", amount},
                   {"isTournamentFee", true},
                   {"leaderBoard", std::string(Tournaments::StatisticName(c_.tournamentType))}},
      false,
      [](PlayfabGameController& c, const json& r) {
        const ResponseData answer = ResponseData::FromJson(r);
        Log::Info("type " + answer.type);
        if (!answer.success) Log::Warning("The entry fee was refused: " + answer.data);
        // Both balances are read again after a refusal too, so the screen's figures follow the
        // title in either case.
        c.GetPoint();
        c.GetZorit();
        // The title now holds the enrolment: show the standings it opens.
        if (answer.success) c.EnrolledInTournament();
      },
      [](PlayfabGameController&, const backend::PlayFabError&) {});
}
