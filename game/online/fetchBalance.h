#pragma once
// The menu header of the level scene's start menu: both balances of the online controller every frame
// (points as "<n> sats", Zorit as "<n.nn> zrt"), a gentle animation while the player holds Zorit, and
// the buttons that open the online panels. Without a controller it shows nothing new.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class Animator;
class Text;
}  // namespace wr

class fetchBalance : public wr::Component {
 public:
  // The live header; set when it is created.
  static inline wr::Ref<fetchBalance> instance;

  wr::Ref<wr::Text> MenuSatValueTxt;  // optional
  wr::Ref<wr::Text> zoritText;
  // The animator of the header's own object (taken when created); runs only while Zorit > 0.
  wr::Ref<wr::Animator> anim;
  // Tournament countdown copy, written by the tournament screen, and the object that holds it.
  wr::Ref<wr::Text> _menudaysText;
  wr::Ref<wr::Text> _menuHoursText;
  wr::Ref<wr::Text> _menuMinutesText;
  wr::Ref<wr::Text> _menuSecondsText;
  wr::Ref<wr::GameObject> LeaderboardTimerBtn;

  void Awake() override;
  void Start() override;
  void Update() override;

  void updateHeaderScores();

  // Buttons.
  void RedeemPanel();
  void LuckyPanel();
  void SharePanel();
  void LeaderboardPanel();
  void OpenReferrelPanel();
  void FollowAndWinPanel();
  void OpenLink(std::string url);
  // The tournament opener with the tutorial step: with "TutorailData" exactly 1 the tutorial shows once
  // more (and the counter becomes 2) instead of the tournament; otherwise the weekly tournament opens.
  void OpenTournament();
  // The weekly tournament at once.
  void TournamentBtn();
  static void OpenTournamentWithTutorial();

  // "12.50 zrt": two decimals, then " zrt".
  static std::string ZoritLabel(float zorit);
  static std::string SatsLabel(int sats) { return std::to_string(sats) + " sats"; }
};

// A label that shows the points balance in sats, like the header's (the wheel panel's currency bar).
class SatsBalanceText : public wr::Component {
 public:
  wr::Ref<wr::Text> text;  // empty: the label on this object
  void Update() override;
};
