// The rate prompt and the promo tile.
#include "game/screens/PromoApp.h"
#include "game/screens/RatePopHandler.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace wr;

namespace {

const std::string kPopup = "Canvas/RatePopup/Panel";

class AudioAdsRatePopup : public ScreenFixture {
 protected:
  // The popup comes with the level scene, so the scene has to load before the instance is used. A
  // failed ASSERT here returns from this helper only, and the calling test runs on.
  void Open() {
    StartLevel(3);
    ASSERT_FALSE(Shown("Canvas/RatePopup")) << "hidden once it registered itself";
    RatePopHandler::instance->Open();
  }
  // Gives the state of the stars in order, index 0 being the first star. Shown() is false for a
  // path that isn't found as well as for an inactive object, so both read as unlit.
  std::vector<bool> Lit() {
    std::vector<bool> lit;
    for (int i = 0; i < 5; ++i) lit.push_back(Shown(kPopup + "/Stars/Star" + std::to_string(i) + "/Lit"));
    return lit;
  }
};

// Taps are counted from 1 while the star objects count from 0: tap 4 hits Star3 and lights Star0
// to Star3. The last tap chooses the button, so 5 then 2 leaves all five lit but offers the
// thank-you button.
TEST_F(AudioAdsRatePopup, StarsLightUpToTheTappedOneAndChooseTheButton) {
  struct Case {
    std::vector<int> taps;
    std::vector<bool> lit;
    bool rate;
  };
  const Case cases[] = {
      {{4}, {true, true, true, true, false}, true},
      {{5, 2}, {true, true, true, true, true}, false},  // stars above the tapped one keep their state
      {{2, 4}, {true, true, true, true, false}, true},
      {{1}, {true, false, false, false, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.size());
    Open();
    for (int t : c.taps) Tap(kPopup + "/Stars/Star" + std::to_string(t - 1));
    EXPECT_EQ(Lit(), c.lit);
    EXPECT_EQ(Shown(kPopup + "/RateButton"), c.rate);
    EXPECT_EQ(Shown(kPopup + "/ThankYouButton"), !c.rate);
  }
}

TEST_F(AudioAdsRatePopup, RatingStoresItOpensTheStoreAndCloses) {
  Open();
  int raised = 0;
  // The callback list is static and the lambda holds a reference to a local, so it is removed
  // again before this test ends.
  int id = RatePopHandler::RateSuccessCallBack.Add([&] { ++raised; });
  // Star3 is the fourth star, which brings up the rate button that the next tap needs.
  Tap(kPopup + "/Stars/Star3");
  Tap(kPopup + "/RateButton");
  RatePopHandler::RateSuccessCallBack.Remove(id);
  EXPECT_EQ(PlayerPrefs::GetString("IsRated", "false"), "true");
  ASSERT_EQ(device->openedUrls.size(), 1u);
  EXPECT_EQ(device->openedUrls[0], "market://details?id=com.wrigglo.snake3d");
  EXPECT_FALSE(Shown("Canvas/RatePopup"));
  EXPECT_EQ(raised, 1);
}

TEST_F(AudioAdsRatePopup, WithoutAStoreAppTheStoresWebPageOpens) {
  // Attempts that fail are recorded too, so the store app's address is entry 0 and the web page is
  // entry 1.
  device->openUrlSucceeds = false;
  Open();
  RatePopHandler::instance->RateClick();
  ASSERT_EQ(device->openedUrls.size(), 2u);
  EXPECT_EQ(device->openedUrls[1], "https://play.google.com/store/apps/details?id=com.wrigglo.snake3d");
}

TEST_F(AudioAdsRatePopup, ThankYouAlsoCountsAsRatedAndReopeningStartsAfresh) {
  Open();
  Tap(kPopup + "/Stars/Star1");
  Tap(kPopup + "/ThankYouButton");
  EXPECT_EQ(PlayerPrefs::GetString("IsRated", "false"), "true");
  EXPECT_TRUE(device->openedUrls.empty());
  EXPECT_FALSE(Shown("Canvas/RatePopup"));
  // Called on the instance because the fixture's own Open() would reload the level, and fresh
  // stars would then prove nothing about reopening.
  RatePopHandler::instance->Open();
  EXPECT_EQ(Lit(), std::vector<bool>(5, false));
  EXPECT_FALSE(Shown(kPopup + "/RateButton"));
  EXPECT_FALSE(Shown(kPopup + "/ThankYouButton"));
}

TEST_F(AudioAdsRatePopup, ThePanelSlidesInFromAbove) {
  Open();
  Transform* panel = Find(kPopup)->transform();
  // No frame has run since the popup opened, so the panel is still at its starting point.
  EXPECT_NEAR(panel->localPosition().y, 1000, 1) << "starts 1000 above its place";
  Run(0.5);
  EXPECT_NEAR(panel->localPosition().y, 0, 1);
}

TEST_F(AudioAdsRatePopup, TheDescriptionComesFromTheFacade) {
  // The steps are spelled out because Open() loads the level and opens the popup in one go,
  // leaving no moment to set the text in between.
  StartLevel(3);
  WithAds();
  AdManager::Instance()->Ratetext = "Five stars?";
  RatePopHandler::instance->Open();
  EXPECT_EQ(TextAt(kPopup + "/Desc"), "Five stars?");
}

TEST_F(AudioAdsRatePopup, APromoTileOpensItsLinkOncePerTap) {
  GameObject* tile = engine->CreateGameObject("Promo");
  auto* button = tile->AddComponent<Button>();
  auto* image = tile->AddComponent<Image>();
  auto* promo = tile->AddComponent<PromoApp>();
  promo->_image = image;
  promo->Setup("gem", "https://example.com/app");
  // The second Setup() must not add a second press handler: one press still has to open one link.
  promo->Setup("gem", "https://example.com/app");
  Log::Capture log;
  button->Press();
  EXPECT_EQ(image->sprite, "gem");
  EXPECT_EQ(device->openedUrls, std::vector<std::string>{"https://example.com/app"});
  EXPECT_TRUE(log.Contains("https://example.com/app_url"));
}

}  // namespace
