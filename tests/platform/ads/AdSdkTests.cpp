// The ad interface's desktop stand-in, the scripted double and the scenario step "ads".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/ads/DesktopAdSdk.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptHooks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

using namespace wr;
using namespace wr::ads;

namespace {

// Records every event of an SDK as "<format> <event>" lines.
struct Recorder {
  std::vector<std::string> events;
  // Each handler copies the format name, since the loop's string is gone by the time an event
  // fires, and holds a pointer to this recorder, which therefore must not move while the SDK can
  // still raise events.
  void Watch(AdSdk& sdk) {
    sdk.OnSdkInitialized.Add([this] { events.push_back("initialised"); });
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
      FormatEvents& e = sdk.events(f);
      const std::string n = ToString(f);
      e.OnAdLoaded.Add([this, n](const AdInfo&) { events.push_back(n + " loaded"); });
      e.OnAdLoadFailed.Add([this, n](const std::string&, const AdError& err) {
        events.push_back(n + " load failed " + std::to_string(err.code));
      });
      e.OnAdDisplayed.Add([this, n](const AdInfo&) { events.push_back(n + " displayed"); });
      e.OnAdDisplayFailed.Add([this, n](const AdInfo&, const AdError& err) {
        events.push_back(n + " display failed " + std::to_string(err.code));
      });
      e.OnAdClicked.Add([this, n](const AdInfo&) { events.push_back(n + " clicked"); });
      e.OnAdHidden.Add([this, n](const AdInfo&) { events.push_back(n + " hidden"); });
      e.OnAdRevenuePaid.Add([this, n](const AdInfo& info) {
        events.push_back(n + " revenue paid");
        // Checked inside the handler because the recorded line keeps no amount.
        EXPECT_GT(info.revenue, 0);
      });
      e.OnAdReceivedReward.Add(
          [this, n](const AdInfo&, const AdReward&) { events.push_back(n + " reward"); });
    }
  }
  // Hands over the lines and leaves the list empty, so each expectation sees only what happened
  // since the last Take.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Lines = std::vector<std::string>;

// Drives a DesktopAdSdk by hand: a call such as ShowInterstitial only files a request, and At()
// pumps the SDK, which is when events are raised. The same Recorder listens throughout, and the
// engine holds the overlay objects that the tests look up and tap.
class AdsDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    engine = std::make_unique<Engine>();
  }
  // An SDK with ads that load after 1.5 s, whose overlay counts down 5 s.
  void Make(double fillRate = 1) {
    // The delay is fixed at 1.5 s, and a fill rate of 1 or 0 takes chance out of the answer.
    sdk = std::make_unique<DesktopAdSdk>(DesktopAdSdk::Options{.loadDelay = 1.5, .fillRate = fillRate});
    rec.Watch(*sdk);
  }
  // Pumps at real time `t` and runs a frame (the overlay's layout, destruction).
  void At(double t) {
    sdk->Pump(t);
    engine->Frame();
  }
  // Leaves one ad ready and the recorder empty. The load delay counts from the first pump after
  // the request, so pumps at 0 and 1.5 are enough. The clock goes back to 0 on each call, which
  // lets a test load again after later times.
  void Loaded(AdFormat f, const std::string& unit) {
    sdk->LoadAd(f, unit);
    At(0);
    At(1.5);
    rec.Take();
  }
  std::string Countdown() {
    return engine->Find("Advertisement/Panel/Countdown")->GetComponent<Text>()->text;
  }
  // False means that the click was not accepted, as when the button is still locked; the reason in
  // `err` is dropped.
  bool TapClose() {
    std::string err;
    return UiDriver::Click("Advertisement/Panel/CloseButton", err);
  }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<DesktopAdSdk> sdk;
  Recorder rec;
};

TEST_F(AdsDesktop, LoadsAreAnsweredAfterTheDelayAsTheFillRateSays) {
  struct Case {
    double fill;
    const char* answer;
    bool ready;
  };
  for (Case c : {Case{1, "Rewarded loaded", true}, Case{0, "Rewarded load failed 204", false}}) {
    SCOPED_TRACE(c.fill);
    Make(c.fill);
    sdk->LoadRewardedAd("r1");
    // The request itself carries no time, so the delay runs from this pump: 10 + 1.5 = 11.5. At
    // 11.4 there must still be no answer.
    At(10);
    At(11.4);
    EXPECT_TRUE(rec.Take().empty()) << "not before the delay";
    At(11.5);
    EXPECT_EQ(rec.Take(), Lines{c.answer});
    EXPECT_EQ(sdk->IsRewardedAdReady("r1"), c.ready);
    // Readiness belongs to the unit that was loaded and not to the whole format.
    EXPECT_FALSE(sdk->IsRewardedAdReady("another unit"));
  }
}

TEST_F(AdsDesktop, StartUpAnswersAtTheNextPump) {
  Make();
  sdk->SetSdkKey("k");
  sdk->InitializeSdk();
  EXPECT_FALSE(sdk->IsInitialized());
  EXPECT_TRUE(rec.events.empty()) << "events never run inside the call";
  At(0);
  EXPECT_TRUE(sdk->IsInitialized());
  EXPECT_EQ(rec.Take(), Lines{"initialised"});
}

TEST_F(AdsDesktop, AnInterstitialCoversTheScreenUntilItsCountdownAllowsClosing) {
  Make();
  Loaded(AdFormat::Interstitial, "i1");
  sdk->ShowInterstitial("i1");
  EXPECT_TRUE(rec.events.empty());
  // The ad appears at this pump, so the countdown of 5 s runs from 2 to 7.
  At(2);
  EXPECT_EQ(rec.Take(), (Lines{"Interstitial displayed", "Interstitial revenue paid"}));
  ASSERT_NE(engine->Find("Advertisement"), nullptr);
  EXPECT_TRUE(engine->Find("Advertisement")->survivesLoads());
  EXPECT_EQ(Countdown(), "Close in 5");
  EXPECT_FALSE(TapClose()) << "the close button waits for the countdown";
  // Closing from code is bound by the countdown as well: the overlay is still there at 5.5 and
  // nothing was reported hidden.
  sdk->CloseAd();
  At(5.5);
  // 3.5 of the 5 s have passed; the 1.5 s left are rounded up to 2.
  EXPECT_EQ(Countdown(), "Close in 2");
  EXPECT_TRUE(rec.Take().empty());
  At(7.0);
  // The tap is accepted at 7.0, but the hidden event comes with the pump at 7.1.
  EXPECT_TRUE(TapClose());
  At(7.1);
  EXPECT_EQ(rec.Take(), Lines{"Interstitial hidden"});
  EXPECT_EQ(engine->Find("Advertisement"), nullptr);
  EXPECT_FALSE(sdk->IsInterstitialReady("i1")) << "shown ads are used up";
}

TEST_F(AdsDesktop, ARewardedAdPaysOnlyWhenItsCountdownRanOut) {
  Make();
  // Both rounds use the same SDK, so each loads its own ad first, as showing uses it up.
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "skipped");
    Loaded(AdFormat::Rewarded, "r1");
    sdk->ShowRewardedAd("r1");
    At(2);
    rec.Take();
    // Shown at 2, the ad has run its 5 s at 7. The skipped round leaves this out and closes while
    // the time is still 2.
    if (watched) {
      At(7);
      At(7.5);
      EXPECT_EQ(Countdown(), "Reward earned!");
    }
    EXPECT_TRUE(TapClose()) << "a rewarded ad can be closed at any time";
    At(8);
    // The reward comes before the hidden event, so a listener that acts on hidden already knows
    // whether the ad paid.
    EXPECT_EQ(rec.Take(), watched ? (Lines{"Rewarded reward", "Rewarded hidden"}) : Lines{"Rewarded hidden"});
  }
}

TEST_F(AdsDesktop, TappingThePictureIsAClickAndShowingWithoutAnAdFails) {
  Make();
  sdk->ShowInterstitial("i1");
  At(0);
  EXPECT_EQ(rec.Take(), Lines{"Interstitial display failed -24"});
  EXPECT_EQ(engine->Find("Advertisement"), nullptr);
  Loaded(AdFormat::AppOpen, "o1");
  // The interstitial is loaded too, so its failure further down can only come from the other ad on
  // screen. That gives -23, while having no ad at all gave -24 above.
  Loaded(AdFormat::Interstitial, "i1");
  sdk->ShowAppOpenAd("o1");
  At(2);
  rec.Take();
  std::string err;
  EXPECT_TRUE(UiDriver::Click("Advertisement/Panel/Picture", err)) << err;
  sdk->ShowInterstitial("i1");
  At(2.1);
  EXPECT_EQ(rec.Take(), (Lines{"AppOpen clicked", "Interstitial display failed -23"})) << "one ad at a time";
  EXPECT_TRUE(TapClose()) << "an open ad closes at once";
  At(2.2);
  EXPECT_EQ(rec.Take(), Lines{"AppOpen hidden"});
}

TEST_F(AdsDesktop, TheBannerShowsOnceLoadedAndPaysOnce) {
  Make();
  sdk->CreateBanner("b1", BannerPosition::BottomCenter, Color{0, 0, 0, 0});
  // Asked for before the banner has loaded: the object exists but stays inactive, and the request
  // is remembered until the load is answered at 1.5.
  sdk->ShowBanner("b1");
  At(0);
  ASSERT_NE(engine->FindIncludingInactive("AdBanner"), nullptr);
  EXPECT_FALSE(engine->FindIncludingInactive("AdBanner")->activeSelf()) << "not before it loaded";
  At(1.5);
  EXPECT_TRUE(engine->FindIncludingInactive("AdBanner")->activeSelf());
  std::string err;
  EXPECT_TRUE(UiDriver::Click("AdBanner/Strip/Ad", err)) << err;
  // Hiding and showing again must not pay a second time, so the list below has a single revenue
  // line.
  sdk->HideBanner("b1");
  sdk->ShowBanner("b1");
  At(1.6);
  EXPECT_EQ(rec.Take(), (Lines{"Banner loaded", "Banner revenue paid", "Banner clicked"}));
}

TEST_F(AdsDesktop, OutOfRangeSettingsFallBackToTheDefaults) {
  // 3 lies above the range 0..1 and -1 is no possible delay. Each falls back by itself, to 0.9 and
  // 1.5.
  Config::Set("ads.fillRate", 3);
  Config::Set("ads.loadDelay", -1);
  Log::Capture log;
  DesktopAdSdk::Options o = DesktopAdSdk::OptionsFromSettings();
  EXPECT_DOUBLE_EQ(o.fillRate, 0.9);
  EXPECT_DOUBLE_EQ(o.loadDelay, 1.5);
  EXPECT_TRUE(log.Contains("ads.fillRate must be 0..1"));
  Config::Set("ads.fillRate", 0.25);
  EXPECT_DOUBLE_EQ(DesktopAdSdk::OptionsFromSettings().fillRate, 0.25);
  // The settings are shared by the whole test program, so the values set here must not reach later
  // tests.
  Config::Load();
}

TEST_F(AdsDesktop, AnSdkReplacedWhileItsAdShowsTakesItsOverlayAlong) {
  Make();
  Loaded(AdFormat::Interstitial, "i1");
  sdk->ShowInterstitial("i1");
  At(1);
  // The SDK goes away with its ad still open. The overlay survives scene loads, so nothing but the
  // SDK would remove it; the frame carries the removal out.
  sdk.reset();
  engine->Frame();
  EXPECT_EQ(engine->Find("Advertisement"), nullptr);
}

TEST(AdsScripted, ShowsUseUpReadinessAndAutoPlayRunsTheAdThrough) {
  ScriptedAdSdk manual;
  Recorder rec;
  rec.Watch(manual);
  manual.SetReady(AdFormat::Rewarded, true);
  manual.ShowRewardedAd("u");
  manual.Pump(0);
  // Without autoPlay the ad stops here: no reward and no hidden event follow on their own.
  EXPECT_EQ(rec.Take(), (Lines{"Rewarded displayed", "Rewarded revenue paid"}));
  EXPECT_FALSE(manual.IsRewardedAdReady("u"));
  manual.ShowRewardedAd("u");
  manual.Pump(0);
  EXPECT_EQ(rec.Take(), Lines{"Rewarded display failed -24"});

  ScriptedAdSdk autoSdk({.autoLoad = true, .autoPlay = true});
  rec.Watch(autoSdk);
  autoSdk.SetReady(AdFormat::Rewarded, true);
  autoSdk.ShowRewardedAd("u");
  autoSdk.LoadRewardedAd("u");
  // One pump works through both requests in the order they were made, so the new load is answered
  // after the whole show.
  autoSdk.Pump(0);
  EXPECT_EQ(rec.Take(), (Lines{"Rewarded displayed", "Rewarded revenue paid", "Rewarded reward",
                               "Rewarded hidden", "Rewarded loaded"}));
  EXPECT_TRUE(autoSdk.IsRewardedAdReady("u")) << "always filled";
  EXPECT_EQ(autoSdk.Count("Show Rewarded"), 1);
}

TEST(AdsScriptStep, SwitchesTheGameToTheScriptedSdkWithTheGivenReadiness) {
  Engine engine;
  RegisterAdsScriptStep();
  const ScriptHooks::Handler* step = ScriptHooks::Find("ads");
  ASSERT_NE(step, nullptr);
  int adapters = 0, changes = 0;
  SetAdapterFactory([&] { ++adapters; });
  int listener = AddSdkChangedListener([&] { ++changes; });
  SetSdk(std::make_unique<DesktopAdSdk>());
  // Forgets the change caused by setting up the desktop SDK. `adapters` is not reset, so the 1
  // expected below counts from the moment the factory was set.
  changes = 0;

  // A step answers with an error text; an empty one means success.
  EXPECT_EQ((*step)(nlohmann::json{{"rewarded_ready", true}, {"interstitial_ready", false}}), "");
  auto* scripted = dynamic_cast<ScriptedAdSdk*>(&Sdk());
  ASSERT_NE(scripted, nullptr);
  EXPECT_TRUE(Sdk().IsRewardedAdReady("any unit"));
  EXPECT_FALSE(Sdk().IsInterstitialReady("any unit"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(adapters, 1);

  EXPECT_EQ((*step)(nlohmann::json{{"interstitial_ready", true}}), "");
  EXPECT_EQ(&Sdk(), scripted) << "a later step keeps the SDK and its subscribers";
  EXPECT_TRUE(Sdk().IsInterstitialReady("u"));
  // A key left out keeps its earlier value: this step named only the interstitial.
  EXPECT_TRUE(Sdk().IsRewardedAdReady("u"));
  EXPECT_EQ(changes, 1);

  // A number in place of a bool, an unknown key, and an array in place of an object: each must be
  // refused with a text.
  for (const char* bad : {R"({"rewarded_ready": 1})", R"({"banner": true})", "[true]"})
    EXPECT_NE((*step)(nlohmann::json::parse(bad)), "") << bad;
  // The listener and the factory hold references to this test's counters, so both are removed
  // before the counters go out of scope.
  RemoveSdkChangedListener(listener);
  SetAdapterFactory({});
  SetSdk(nullptr);
}

}  // namespace
