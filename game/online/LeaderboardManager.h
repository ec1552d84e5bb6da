#pragma once
// The all-time screen: the top 10 of "PlayerScore" in fixed rows, the leader's name and the player's own
// place. Rows beyond the answer's count keep their previous texts.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}

class LeaderboardManager : public wr::Component {
 public:
  static inline wr::Ref<LeaderboardManager> instance;

  std::vector<wr::Ref<wr::Text>> RankTxt;  // at least 10 each, top to bottom
  std::vector<wr::Ref<wr::Text>> NameTxt;
  std::vector<wr::Ref<wr::Text>> ScoreTxt;
  wr::Ref<wr::Text> WinnerTxt;
  wr::Ref<wr::Text> URankTxt;
  wr::Ref<wr::Text> UNameTxt;
  wr::Ref<wr::Text> UScoreTxt;

  void Awake() override;
  void GetTopPlayers();
  void GetPlayerLeaderboardData();
};
