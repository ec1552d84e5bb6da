#pragma once
// The ad facade the screens talk to: the interstitial request, the store-page link of the rating flow, the
// boot scene's move to the level game and the rating-popup settings. One instance survives scene loads; a
// later copy destroys itself.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Notification.h"
#include "platform/engine/Object.h"

class AdManager : public wr::Component {
 public:
  static inline wr::Ref<AdManager> _instance;
  // Raised by the reward hook for the coins video and for the keys video; the wallet and the chests page
  // (game/economy) grant them.
  static inline Notification<> coinsVideoRewardedEvent;
  static inline Notification<> keysVideoRewardedEvent;

  std::string PackageName;               // the game's store package name
  wr::Ref<wr::GameObject> Loadingpopup;  // hidden by Callnextscene
  wr::Ref<wr::GameObject> Ratepopup;     // the rate-us popup, when it lives with the facade
  int Ratelvlnum = 0;                    // the level at which the rate-us popup is offered (0: never)
  std::string Ratetext;                  // the rate-us popup's description
  wr::Ref<wr::GameObject> Miniad;
  wr::Ref<wr::GameObject> MiniadButton1, MiniadButton2, MiniadButton3;
  int adnum = 1;  // the next promotion: 1, 2, 3, 1, ...

  // The registered facade; the first one in the loaded scenes when none is registered yet. Null without one.
  static AdManager* Instance();

  void Awake() override;

  void ShowInterstitial();
  void ShowRewarded();
  void RequestRewarded();
  void RequestInterstitial();
  void Callminiad();
  // The reward hook keyed on the menu flow's flags.
  void OnRewardedEarned();
  bool isWifi_OR_Data_Availble() const;
  // Loads the level game (build index 1) and hides the loading overlay.
  void Callnextscene();
  // Opens the game's store page: the store address (setting "ads.storeUrl") + "/store/apps/details?id=" +
  // PackageName.
  void RateUS();
  void Hideminiad();
};
