/*
 * Fills the all-time screen from two leaderboard reads, one after the other. GetTopPlayers writes
 * the top rows and the winner's label, then calls GetPlayerLeaderboardData for the player's own
 * place; when the first read fails, it does not go on to the second. Both callbacks write straight
 * into the labels and do nothing once the component is gone.
 */
#include "game/online/LeaderboardManager.h"

#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
constexpr const char* kStatistic = "PlayerScore";

// A scene with fewer rows than the answer has entries just drops the surplus.
void SetRow(const std::vector<Ref<Text>>& column, size_t row, const std::string& value) {
  if (row < column.size())
    if (Text* t = column[row].get()) t->text = value;
}
}  // namespace

void LeaderboardManager::Awake() {
  instance = this;
}

void LeaderboardManager::GetTopPlayers() {
  Ref<LeaderboardManager> self = this;
  backend::PlayFab().GetLeaderboard(
      {.StatisticName = kStatistic,
       .StartPosition = 0,
       .MaxResultsCount = 10,
       .ProfileConstraints = backend::PlayerProfileViewConstraints{.ShowDisplayName = true}},
      [self](const backend::GetLeaderboardResult& result) {
        LeaderboardManager* m = self.get();
        if (!m) return;
        for (size_t i = 0; i < result.Leaderboard.size(); ++i) {
          const backend::PlayerLeaderboardEntry& e = result.Leaderboard[i];
          // Position counts from 0, so the leader's 0 reads "1.".
          SetRow(m->RankTxt, i, std::to_string(e.Position + 1) + ".");
          // A player without a display name appears under their PlayFabId.
          SetRow(m->NameTxt, i, e.DisplayName && !e.DisplayName->empty() ? *e.DisplayName : e.PlayFabId);
          SetRow(m->ScoreTxt, i, std::to_string(e.StatValue));
        }
        // Copied from the first row after the loop, so the same fallback for a missing name
        // applies. With an empty answer it repeats whatever that row already held.
        if (Text* winner = m->WinnerTxt.get())
          if (!m->NameTxt.empty() && m->NameTxt[0]) winner->text = m->NameTxt[0]->text;
        m->GetPlayerLeaderboardData();
      },
      [self](const backend::PlayFabError& error) {
        if (self) Log::Error("Failed to retrieve leaderboard: " + error.GenerateErrorReport());
      });
}

void LeaderboardManager::GetPlayerLeaderboardData() {
  Ref<LeaderboardManager> self = this;
  backend::PlayFab().GetLeaderboardAroundPlayer(
      {.StatisticName = kStatistic,
       .MaxResultsCount = 1,
       .ProfileConstraints = backend::PlayerProfileViewConstraints{.ShowDisplayName = true}},
      [self](const backend::GetLeaderboardAroundPlayerResult& result) {
        LeaderboardManager* m = self.get();
        if (!m) return;
        if (result.Leaderboard.empty()) {
          Log::Info("Player data not found in the leaderboard");
          return;
        }
        // One result around the player is the player's own entry. The empty case had to be ruled
        // out above, as front() needs an element.
        const backend::PlayerLeaderboardEntry& e = result.Leaderboard.front();
        const std::string name = e.DisplayName.value_or("");
        // The player's own row names them even before their first score.
        if (Text* t = m->UNameTxt.get(); t && !name.empty()) t->text = name;
        // A score below 1 counts as no place yet: rank and score keep their earlier texts, and at
        // most the name was set above.
        if (e.StatValue >= 1) {
          if (Text* t = m->URankTxt.get()) t->text = std::to_string(e.Position + 1) + ".";
          if (Text* t = m->UNameTxt.get()) t->text = name;
          if (Text* t = m->UScoreTxt.get()) t->text = std::to_string(e.StatValue);
        }
        Log::Error("Position: " + std::to_string(e.Position) + ", Name: " + name +
                   ", Score: " + std::to_string(e.StatValue));
      },
      [self](const backend::PlayFabError& error) {
        if (self) Log::Error("Failed to retrieve player leaderboard data: " + error.GenerateErrorReport());
      });
}

// Changing a string here breaks whatever refers to the member by that name.
WR_COMPONENT(LeaderboardManager, t) {
  t.field("RankTxt", &LeaderboardManager::RankTxt);
  t.field("NameTxt", &LeaderboardManager::NameTxt);
  t.field("ScoreTxt", &LeaderboardManager::ScoreTxt);
  t.field("WinnerTxt", &LeaderboardManager::WinnerTxt);
  t.field("URankTxt", &LeaderboardManager::URankTxt);
  t.field("UNameTxt", &LeaderboardManager::UNameTxt);
  t.field("UScoreTxt", &LeaderboardManager::UScoreTxt);
  t.method("GetTopPlayers", &LeaderboardManager::GetTopPlayers);
  t.method("GetPlayerLeaderboardData", &LeaderboardManager::GetPlayerLeaderboardData);
  t.instance([] { return LeaderboardManager::instance.get(); });
}
