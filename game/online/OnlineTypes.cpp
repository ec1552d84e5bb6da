/*
 * Registers the component types of the online screens with the engine, after the economy, UI,
 * graphics and physics types they build on. One macro list drives both the declarations and the
 * calls, and the fortune wheel's prize source is installed last.
 */
#include "game/online/OnlineTypes.h"

#include "game/economy/EconomyTypes.h"
#include "game/online/WheelPrizesFromTitle.h"

#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/physics3d/Physics3DTypes.h"
#include "platform/ui/UiTypes.h"

// A new component needs one entry here; both expansions below pick it up. Every line but the last
// must end in a backslash, or the list is cut short.
#define WR_ONLINE_TYPES(C, S)   \
  C(DayChecker)                 \
  C(EarningsPage)               \
  C(FireBaseDatabaseController) \
  C(InternetChecking)           \
  C(LeaderboardManager)         \
  C(LeaderboardPlayerContainer) \
  C(MainMenuLeaderboard)        \
  C(MainScriptZoritWallet)      \
  C(MyLeaderboardManager)       \
  C(OnEnableScriptLeaderboard)  \
  C(OpenUrl)                    \
  C(PlayfabGameController)      \
  C(PlayfabManager)             \
  C(ReferralCodeDemo)           \
  C(RunStatusLabel)             \
  C(ShareManager)               \
  C(TimeCashOutMnager)          \
  C(TimeManger)                 \
  C(Toast)                      \
  C(ToastUI)                    \
  C(ToastUIController)          \
  C(ZBDLoginController)         \
  C(fetchBalance)               \
  C(SatsBalanceText)            \
  C(mithdraw)

WR_DECLARE_ENTRIES(WR_ONLINE_TYPES)

void RegisterOnlineTypes() {
  // Lets other registration functions call this one freely: a repeated call returns here.
  if (!::wr::FirstRegistration(&RegisterOnlineTypes)) return;
  ::RegisterEconomyTypes();
  wr::RegisterUiTypes();
  wr::RegisterGraphicsTypes();
  wr::RegisterPhysics3DTypes();
  WR_CALL_ENTRIES(WR_ONLINE_TYPES)
  // The fortune wheel (economy) spins through the online account.
  WheelPrizesFromTitle::Install();
}
