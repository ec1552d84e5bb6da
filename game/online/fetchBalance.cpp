/*
 * Copies the online controller's balances into the header's texts and forwards the header's
 * buttons to that controller. Update repeats updateHeaderScores every frame, so a balance that
 * arrives late appears without any change event. The panel buttons look the controller up again on
 * each press and do nothing while there is none. The tournament opener is the one path that first
 * consults a stored tutorial counter.
 */
#include "game/online/fetchBalance.h"

#include <cstdio>

#include "game/online/MyLeaderboardManager.h"
#include "game/online/OpenUrl.h"
#include "game/online/PlayfabGameController.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Animator.h"
#include "platform/ui/Text.h"

using namespace wr;

// Sets the two references the rest relies on. While anim is empty, updateHeaderScores still writes
// the texts and just leaves the animation alone.
void fetchBalance::Awake() {
  instance = this;
  anim = GetComponent<Animator>();
}

void fetchBalance::Start() {
  updateHeaderScores();
}

void fetchBalance::Update() {
  updateHeaderScores();
}

// The buffer holds any finite float: the largest has 39 digits, which with a sign, the point, two
// decimals and " zrt" makes 47 characters. snprintf would cut a longer text rather than write past
// the end.
std::string fetchBalance::ZoritLabel(float zorit) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f zrt", static_cast<double>(zorit));
  return buffer;
}

// Without a controller the texts keep what they last showed. Each target is checked by itself, so
// a missing one does not stop the others.
void fetchBalance::updateHeaderScores() {
  const PlayfabGameController* controller = PlayfabGameController::Instance.get();
  if (!controller) return;
  if (Text* sats = MenuSatValueTxt.get()) sats->text = SatsLabel(controller->Totalsats);
  if (Text* zorit = zoritText.get()) zorit->text = ZoritLabel(controller->TotalZorit);
  // Compares the raw balance and not the rounded label: 0.004 shows as "0.00 zrt", yet the
  // animator runs.
  if (Animator* a = anim.get()) a->set_enabled(controller->TotalZorit > 0);
}

void SatsBalanceText::Update() {
  const PlayfabGameController* controller = PlayfabGameController::Instance.get();
  // An assigned text wins. Otherwise the label is looked up again each frame, and the result is
  // not stored in the field.
  Text* label = text ? text.get() : GetComponent<Text>();
  if (controller && label) label->text = fetchBalance::SatsLabel(controller->Totalsats);
}

WR_COMPONENT(SatsBalanceText, t) {
  t.field("text", &SatsBalanceText::text);
}

void fetchBalance::RedeemPanel() {
  if (PlayfabGameController* c = PlayfabGameController::Instance.get()) c->OpenWithdrawPanel();
}

void fetchBalance::LuckyPanel() {
  if (PlayfabGameController* c = PlayfabGameController::Instance.get()) c->OpenLuckyWheelPanel();
}

void fetchBalance::SharePanel() {
  if (PlayfabGameController* c = PlayfabGameController::Instance.get()) c->OpenSharePanel();
}

void fetchBalance::LeaderboardPanel() {
  if (PlayfabGameController* c = PlayfabGameController::Instance.get()) c->OpenLeaderboardPanel();
}

void fetchBalance::OpenReferrelPanel() {
  PlayfabGameController* c = PlayfabGameController::Instance.get();
  // One test covers both a missing controller and an unassigned panel.
  if (GameObject* panel = c ? c->ReferPanel.get() : nullptr) panel->SetActive(true);
}

void fetchBalance::FollowAndWinPanel() {
  PlayfabGameController* c = PlayfabGameController::Instance.get();
  if (GameObject* panel = c ? c->FollowAndWinPanel.get() : nullptr) panel->SetActive(true);
}

void fetchBalance::OpenLink(std::string url) {
  OpenUrl::Open(url);
}

void fetchBalance::OpenTournamentWithTutorial() {
  PlayfabGameController* c = PlayfabGameController::Instance.get();
  // A missing key reads as 0 and so takes the tournament path, as does 2.
  if (PlayerPrefs::GetInt(MyLeaderboardManager::kTutorialKey, 0) == 1) {
    // The counter moves on before the tutorial object is looked up, so the next press opens the
    // tournament either way.
    PlayerPrefs::SetInt(MyLeaderboardManager::kTutorialKey, 2);
    if (MyLeaderboardManager* m = MyLeaderboardManager::instance.get())
      if (GameObject* tutorial = m->leaderboardTutorial.get()) tutorial->SetActive(true);
    return;
  }
  // Tested only here because the tutorial branch above needs no controller.
  if (!c) return;
  c->OpenLeaderboardPanel();
  c->ShowTournament("weekly");
}

void fetchBalance::OpenTournament() {
  // A member function that can be registered below as a button method, which the static opener is
  // not.
  OpenTournamentWithTutorial();
}

// Neither reads nor changes the tutorial counter, unlike OpenTournament.
void fetchBalance::TournamentBtn() {
  if (PlayfabGameController* c = PlayfabGameController::Instance.get()) {
    c->OpenLeaderboardPanel();
    c->ShowTournament("weekly");
  }
}

WR_COMPONENT(fetchBalance, t) {
  // Exposed through a getter and not as a field, since Awake fills it from the header's own
  // object.
  t.getter("anim", [](const fetchBalance& b) { return b.anim; });
  t.field("MenuSatValueTxt", &fetchBalance::MenuSatValueTxt);
  t.field("zoritText", &fetchBalance::zoritText);
  t.field("_menudaysText", &fetchBalance::_menudaysText);
  t.field("_menuHoursText", &fetchBalance::_menuHoursText);
  t.field("_menuMinutesText", &fetchBalance::_menuMinutesText);
  t.field("_menuSecondsText", &fetchBalance::_menuSecondsText);
  t.field("LeaderboardTimerBtn", &fetchBalance::LeaderboardTimerBtn);
  t.method("updateHeaderScores", &fetchBalance::updateHeaderScores);
  t.method("RedeemPanel", &fetchBalance::RedeemPanel);
  t.method("LuckyPanel", &fetchBalance::LuckyPanel);
  t.method("SharePanel", &fetchBalance::SharePanel);
  t.method("LeaderboardPanel", &fetchBalance::LeaderboardPanel);
  t.method("OpenReferrelPanel", &fetchBalance::OpenReferrelPanel);
  t.method("FollowAndWinPanel", &fetchBalance::FollowAndWinPanel);
  t.method("OpenLink", &fetchBalance::OpenLink);
  t.method("OpenTournament", &fetchBalance::OpenTournament);
  t.method("TournamentBtn", &fetchBalance::TournamentBtn);
  t.instance([] { return fetchBalance::instance.get(); });
}
