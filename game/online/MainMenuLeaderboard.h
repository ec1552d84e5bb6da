#pragma once
// The tournament part of the start menu's header: the player's display name, both balances, and the
// opener of the tournament. While shown it polls the stored display name (every 0.1 s from 0.5 s on,
// until there is one) and redraws the balances every second; hiding it stops both.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}

class MainMenuLeaderboard : public wr::Component {
 public:
  wr::Ref<wr::Text> userProfileName;
  wr::Ref<wr::Text> txt_zorit;
  wr::Ref<wr::Text> txt_sats;

  void OnEnable() override;
  void OnDisable() override;

  void CheckName();
  void UpdateSatsZorat();
  // With the tutorial step (see fetchBalance::OpenTournament).
  void OpenTournament();
  void OpenURL(std::string url);

  // The stored Zorit balance in its shortest decimal form followed by " zorit" (12.5 -> "12.5 zorit").
  static std::string ZoritText(float zorit);
};
