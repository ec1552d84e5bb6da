/*
 * Fills the start menu's header from two sources: the display name and the Zorit balance come from
 * the preference store, the sats from the live online controller. OnEnable schedules the work by
 * method name and OnDisable cancels it by the same names, which are also the ones registered at
 * the end, so a rename has to change all three places.
 */
#include "game/online/MainMenuLeaderboard.h"

#include <charconv>

#include "game/online/OpenUrl.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/fetchBalance.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

using namespace wr;

void MainMenuLeaderboard::OnEnable() {
  InvokeRepeating("CheckName", 0.5f, 0.1f);
  InvokeRepeating("UpdateSatsZorat", 0.25f, 1.0f);
}

void MainMenuLeaderboard::OnDisable() {
  // A second showing schedules a fresh pair; the old one must not go on behind it.
  CancelInvoke("CheckName");
  CancelInvoke("UpdateSatsZorat");
  if (PlayfabGameController::Instance)
    if (fetchBalance* header = fetchBalance::instance.get())
      if (GameObject* timer = header->LeaderboardTimerBtn.get()) timer->SetActive(false);
}

// Finding a name ends the polling, so a name changed later shows only after the header has been
// hidden and shown again. The timer button is switched on here rather than in OnEnable, so showing
// the header without a stored name leaves it alone.
void MainMenuLeaderboard::CheckName() {
  const std::string name = PlayerPrefs::GetString(PlayfabGameController::kDisplayNameKey, "");
  if (name.empty()) return;
  if (Text* t = userProfileName.get()) t->text = name;
  CancelInvoke("CheckName");
  if (fetchBalance* header = fetchBalance::instance.get())
    if (GameObject* timer = header->LeaderboardTimerBtn.get()) timer->SetActive(true);
}

std::string MainMenuLeaderboard::ZoritText(float zorit) {
  // The shortest form that reads back to the same float: 0.1f gives "0.1", and 1e10f gives
  // "1e+10". to_chars writes no terminating null, so the string is cut at the returned end.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, zorit);
  return (ec == std::errc() ? std::string(buffer, end) : std::string("0")) + " zorit";
}

void MainMenuLeaderboard::UpdateSatsZorat() {
  if (Text* t = txt_zorit.get())
    t->text = ZoritText(PlayerPrefs::GetFloat(PlayfabGameController::kZoritKey, 0));
  // Without a controller the label keeps its last text.
  if (Text* t = txt_sats.get())
    if (const PlayfabGameController* c = PlayfabGameController::Instance.get())
      t->text = std::to_string(c->Totalsats) + " sats";
}

void MainMenuLeaderboard::OpenTournament() {
  fetchBalance::OpenTournamentWithTutorial();
}

void MainMenuLeaderboard::OpenURL(std::string url) {
  OpenUrl::Open(url);
}

WR_COMPONENT(MainMenuLeaderboard, t) {
  t.field("userProfileName", &MainMenuLeaderboard::userProfileName);
  t.field("txt_zorit", &MainMenuLeaderboard::txt_zorit);
  t.field("txt_sats", &MainMenuLeaderboard::txt_sats);
  t.method("CheckName", &MainMenuLeaderboard::CheckName);
  t.method("UpdateSatsZorat", &MainMenuLeaderboard::UpdateSatsZorat);
  t.method("OpenTournament", &MainMenuLeaderboard::OpenTournament);
  t.method("OpenURL", &MainMenuLeaderboard::OpenURL);
}
