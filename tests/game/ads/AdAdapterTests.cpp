// The ad adapter and facade on the scripted SDK, in a small scene of their own.
#include <cmath>

#include "game/ads/AdManager.h"
#include "game/ads/HomeScreen.h"
#include "game/ads/ShowInterstitialAdButton.h"
#include "game/ads/ShowRewardedAdButton.h"
#include "platform/base/Config.h"
#include "tests/support/HeadlessFixture.h"

using namespace wr;
using ads::AdFormat;

namespace {

// The tests play the SDK's part through `ads`: they answer loads, give rewards and hide ads, then
// run a frame before they check how the adapter reacted.
class AudioAdsAdapter : public HeadlessFixture {
 protected:
  // The ad adapter and facade, as the boot scene makes them, started on the scripted SDK.
  void SetUp() override {
    HeadlessFixture::SetUp();
    GameObject* go = engine->CreateGameObject("AdServices");
    go->AddComponent<HomeScreen>();
    go->AddComponent<AdManager>()->Ratelvlnum = 0;
    engine->RunFrames(3);
    // A fatal failure during set-up keeps the test body from running, so no test works with an SDK
    // that has not started.
    ASSERT_TRUE(ads->IsInitialized());
  }
  HomeScreen& Adapter() { return *HomeScreen::instance; }
  // Game seconds until the adapter asks for another rewarded ad, at most `limit`.
  double SecondsToNextRewardedLoad(double limit) {
    // Watches the SDK's call count, not the adapter's own state, so any new rewarded load ends the
    // wait. If none comes, the loop stops at `limit` and the caller's comparison fails instead of
    // hanging.
    const int loads = ads->Count("Load Rewarded");
    const double start = engine->time().time;
    while (ads->Count("Load Rewarded") == loads && engine->time().time - start < limit) engine->Frame();
    return engine->time().time - start;
  }
};

TEST_F(AudioAdsAdapter, StartsTheSdkWithTheKeyFromTheSettingsAndLoadsEachFormat) {
  EXPECT_EQ(ads->sdkKey(), Config::GetString("ads.sdkKey"));
  // Two empty strings would pass the comparison above; the length rules that out.
  EXPECT_EQ(ads->sdkKey().size(), 86u);
  EXPECT_EQ(ads->unit(AdFormat::Rewarded), Config::GetString("ads.rewardedAdUnitId"));
  EXPECT_EQ(ads->Count("Load Interstitial"), 1);
  EXPECT_EQ(ads->Count("Load Rewarded"), 1);
  EXPECT_EQ(ads->Count("Load AppOpen"), 1);
  EXPECT_EQ(ads->Count("CreateBanner"), 1);
  Log::Capture log;
  // The key is logged on purpose: the log itself has to keep it out of what it records.
  Log::Info("key " + ads->sdkKey());
  EXPECT_FALSE(log.Contains(ads->sdkKey())) << "the SDK key never reaches the log";
}

TEST_F(AudioAdsAdapter, FailedLoadsRetryAfterGrowingDelaysAndASuccessResetsThem) {
  // The delay is 2 to the power of the attempt, up to 64 seconds: the sixth attempt gives 64, and
  // the seventh would give 128 but stays at 64.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (double delay : expected) {
    ads->AnswerLoad(AdFormat::Rewarded, false);
    engine->Frame();
    // Each wait ends with a new load, which the next round then fails. Time moves in whole frames,
    // hence the small tolerance.
    EXPECT_NEAR(SecondsToNextRewardedLoad(100), delay, 0.03);
  }
  // The counter goes on past the point where the delay stops growing.
  EXPECT_EQ(Adapter().rewardedRetryAttempt, 7);
  ads->AnswerLoad(AdFormat::Rewarded, true);
  engine->Frame();
  EXPECT_EQ(Adapter().rewardedRetryAttempt, 0);
  ads->Reward();  // the reward and the hide each ask for the next ad
  engine->Frame();
  ads->AnswerLoad(AdFormat::Rewarded, false);
  engine->Frame();
  // The success set the counter back to 0, so this failure counts as the first again and waits 2
  // seconds, not 64.
  EXPECT_NEAR(SecondsToNextRewardedLoad(100), 2, 0.03);
}

TEST_F(AudioAdsAdapter, InterstitialLoadFailuresRestoreTheClockAndRetryToo) {
  Log::Capture log;
  // Stops the clock as a showing interstitial would. A failed load has to set it going again, or
  // the game would stay frozen.
  Time::set_timeScale(0);
  ads->AnswerLoad(AdFormat::Interstitial, false, 204);
  engine->Frame();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(log.Contains("Interstitial failed to load with error code: 204"));
  EXPECT_EQ(Adapter().interstitialRetryAttempt, 1);
  EXPECT_TRUE(Adapter().IsInvoking("LoadInterstitial"));
  EXPECT_FLOAT_EQ(HomeScreen::RetryDelay(1), 2);
  // 2 to the power of 40 is cut down to the limit of 64.
  EXPECT_FLOAT_EQ(HomeScreen::RetryDelay(40), 64);
}

TEST_F(AudioAdsAdapter, TheClockStopsAndTheSoundIsMutedWhileARewardedAdShows) {
  for (bool rewardFirst : {false, true}) {
    SCOPED_TRACE(rewardFirst ? "ends with the reward" : "closed at once");
    ads->SetReady(AdFormat::Rewarded, true);
    Adapter().ShowRewardedAd();
    EXPECT_EQ(Time::timeScale(), 1) << "not before the ad is on the screen";
    engine->Frame();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(AudioListener::volume(), 0);
    // Counted while the ad is still showing, so the difference below holds only the load that its
    // end brings.
    const int loads = ads->Count("Load Rewarded");
    if (rewardFirst)
      ads->Reward();
    else
      ads->Hide(AdFormat::Rewarded);
    engine->Frame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(ads->Count("Load Rewarded"), loads + 1) << "the next ad loads";
  }
}

TEST_F(AudioAdsAdapter, ARewardedDisplayFailureLoadsAgainAndLeavesTheClock) {
  Log::Capture log;
  ads->FailDisplay(AdFormat::Rewarded, -24);
  engine->Frame();
  EXPECT_TRUE(log.Contains("Rewarded ad failed to display with error code: -24"));
  // One load from the set-up and one after the failed display.
  EXPECT_EQ(ads->Count("Load Rewarded"), 2);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(AudioAdsAdapter, AnInterstitialPausesTheClockUntilItIsHidden) {
  ads->SetReady(AdFormat::Interstitial, true);
  // Goes through the facade, and the clock is checked with no frame in between: an interstitial
  // stops it at the call, while a rewarded ad stops it only once it is on the screen.
  AdManager::Instance()->ShowInterstitial();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(AudioListener::volume(), 1) << "interstitials keep the sound";
  ads->Hide(AdFormat::Interstitial);
  engine->Frame();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(ads->Count("Load Interstitial"), 2) << "the next one loads";
}

TEST_F(AudioAdsAdapter, OfflineNothingShowsAndTheClockRuns) {
  // Both ads are ready, so the missing network is the only thing left to hold them back.
  ads->SetReady(AdFormat::Interstitial, true);
  ads->SetReady(AdFormat::Rewarded, true);
  net::Http().SetNetworkAvailable(false);
  Adapter().ShowInterstitial();
  Adapter().ShowRewardedAd();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(ads->Count("Show"), 0);
  EXPECT_FALSE(AdManager::Instance()->isWifi_OR_Data_Availble());
}

TEST_F(AudioAdsAdapter, TheOpenAdShowsWhenReadyElseTheBanner) {
  // No open ad is ready yet, so the banner stands in and another open ad is requested, the second
  // after the one from the set-up.
  Adapter().ShowOpenAd();
  EXPECT_TRUE(ads->bannerShown());
  EXPECT_EQ(ads->Count("Load AppOpen"), 2);
  ads->SetReady(AdFormat::AppOpen, true);
  Adapter().ShowOpenAd();
  EXPECT_EQ(ads->Count("Show AppOpen"), 1);
  // Hidden first, so that the banner seen below can only have come back because the open ad
  // closed.
  Adapter().HideBanner();
  ads->Hide(AdFormat::AppOpen);
  engine->Frame();
  EXPECT_TRUE(ads->bannerShown()) << "the banner follows a closed open ad";
  // The set-up, the attempt without a ready ad and the close make three; showing the ready ad
  // asked for none.
  EXPECT_EQ(ads->Count("Load AppOpen"), 3);
}

TEST_F(AudioAdsAdapter, ASecondAdapterAndFacadeDestroyThemselves) {
  // Both survivors are noted before the copies exist, so the checks below show that the first ones
  // stayed and were not replaced.
  HomeScreen* first = HomeScreen::instance.get();
  AdManager* facade = AdManager::Instance();
  GameObject* copy = engine->CreateGameObject("AdServices");
  copy->AddComponent<HomeScreen>();
  copy->AddComponent<AdManager>();
  engine->RunFrames(2);
  EXPECT_EQ(HomeScreen::instance.get(), first);
  EXPECT_EQ(AdManager::Instance(), facade);
  EXPECT_EQ(ads->Count("InitializeSdk"), 1) << "the SDK starts once";
  EXPECT_EQ(engine->FindObjectsOfType<HomeScreen>(true).size(), 1u);
}

TEST_F(AudioAdsAdapter, AReplacedSdkIsStartedAgain) {
  auto next = std::make_unique<ads::ScriptedAdSdk>();
  // The pointer is taken before the move, because SetSdk takes over ownership. From there on the
  // test reads through `second` and leaves `ads` alone until it is pointed at the new SDK.
  ads::ScriptedAdSdk* second = next.get();
  ads::SetSdk(std::move(next));
  // Nothing tells the adapter about the swap; within these frames it has to notice the new SDK,
  // start it and load its ads.
  engine->RunFrames(2);
  EXPECT_TRUE(second->IsInitialized());
  EXPECT_EQ(second->Count("Load Rewarded"), 1);
  second->SetReady(AdFormat::Rewarded, true);
  EXPECT_TRUE(HomeScreen::IsRewardedAdReady());
  ads = second;  // for the tear-down's bookkeeping only
}

TEST_F(AudioAdsAdapter, TheGenericButtonsAskTheFacade) {
  ads->SetReady(AdFormat::Interstitial, true);
  // Made ready so that a rewarded ad that does not show below cannot be put down to a missing ad.
  ads->SetReady(AdFormat::Rewarded, true);
  GameObject* a = engine->CreateGameObject("InterstitialButton");
  auto* interstitial = a->AddComponent<Button>();
  a->AddComponent<ShowInterstitialAdButton>();
  GameObject* b = engine->CreateGameObject("RewardedButton");
  auto* rewarded = b->AddComponent<Button>();
  b->AddComponent<ShowRewardedAdButton>();
  // Gives the new button components a frame to start before they are pressed.
  engine->Frame();
  interstitial->Press();
  rewarded->Press();
  EXPECT_EQ(ads->Count("Show Interstitial"), 1);
  EXPECT_EQ(ads->Count("Show Rewarded"), 0) << "the facade's rewarded request is empty";
}

TEST_F(AudioAdsAdapter, HideMiniadCyclesThroughThreePromotions) {
  AdManager& facade = *AdManager::Instance();
  ASSERT_EQ(facade.adnum, 1);
  // The number goes from 1 to 2, 3, back to 1 and on to 2, so four calls show both the step and
  // the wrap.
  for (int i = 0; i < 4; ++i) facade.Hideminiad();
  EXPECT_EQ(facade.adnum, 2);
}

}  // namespace
