// The ad facade with the level scene's pages: the reward hook, the loading bar and the boot scene.
#include "game/economy/ChestHandler.h"
#include "game/screens/ImageFillController.h"
#include "platform/ui/Slider.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace wr;

namespace {

// The ads are added after the base set-up, which has to provide the screen fixture they join.
class AdFlow : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    WithAds();
  }
};

TEST_F(AdFlow, TheRewardHookFollowsTheMenuFlowsFlags) {
  StartLevel(5);
  UiHandler& ui = *UiHandler::_instance;
  AdManager::Instance()->OnRewardedEarned();
  EXPECT_EQ(Coins(), 0) << "no flag, no reward";
  // One video can serve several flags: it pays 1000 coins and moves level 5 to 6. Each flag is
  // cleared when used, so the next video does not pay again.
  ui.coinvideobool = true;
  ui.skiplvlbool = true;
  AdManager::Instance()->OnRewardedEarned();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 6);
  EXPECT_FALSE(ui.coinvideobool);
  EXPECT_FALSE(ui.skiplvlbool);

  ui.ShowPage(UiPageId::Chest, true);
  // The page needs a frame before the chest handler's instance can be relied on.
  engine->Frame();
  ASSERT_TRUE(ChestHandler::_instance);
  const int views = ChestHandler::_instance->views;
  ui.adkeysbool = true;
  AdManager::Instance()->OnRewardedEarned();
  EXPECT_EQ(ChestHandler::_instance->views, views + 1) << "the keys video gives the chests page a fresh set";
  EXPECT_FALSE(ui.adkeysbool);
  EXPECT_EQ(Coins(), 1000) << "and no coins";
}

TEST_F(AdFlow, TheLoadingBarShowsTheOpenAdAndRunsItsActionsOnce) {
  GameObject* bar = engine->CreateGameObject("Loading");
  // The bar stays inactive until the slider and the listener are wired, so loading starts with
  // both in place.
  bar->SetActive(false);
  auto* slider = bar->AddComponent<Slider>();
  auto* fill = bar->AddComponent<ImageFillController>();
  fill->fillSlider = slider;
  int after = 0;
  fill->AfterLoading.AddListener([&] { ++after; });
  bar->SetActive(true);
  Log::Capture log;
  Run(1.0);
  // Half full after 1 s means a fill time of 2 s; the tolerance allows for the frame step. The
  // next 1.1 s take it to 2.1 s, just past the end.
  EXPECT_NEAR(slider->value(), 0.5f, 0.03f);
  EXPECT_EQ(after, 0);
  Run(1.1);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(log.Count("SHOW OPEN"), 1);
  EXPECT_TRUE(ads->bannerShown()) << "no open ad ready: the banner";
  Run(1);
  EXPECT_EQ(after, 1);
  fill->ShowBanner();
  EXPECT_FALSE(bar->activeSelf());
}

TEST_F(AdFlow, TheBootSceneMovesOnThroughTheFacade) {
  engine.reset();  // a fresh run: the boot scene brings its own adapter and facade
  // The old engine is destroyed before the new one is built, so the two do not exist side by side.
  engine = std::make_unique<Engine>(std::make_unique<ManualClock>(0.02));
  engine->RegisterScene(0, "Boot", "scenes/boot.json");
  engine->RegisterScene(1, "Level", "scenes/level.json");
  ASSERT_TRUE(engine->LoadSceneNow(0)) << engine->lastLoadError();
  // Nothing here asks for scene 1; the boot scene has to load it by itself within three frames.
  engine->RunFrames(3);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  ASSERT_NE(AdManager::Instance(), nullptr);
  EXPECT_EQ(AdManager::Instance()->gameObject()->name(), "AdServices")
      << "the facade came with the boot scene";
  EXPECT_FALSE(AdManager::Instance()->Miniad->activeSelf());
  ASSERT_NE(HomeScreen::instance.get(), nullptr);
  EXPECT_TRUE(HomeScreen::instance->gameObject()->survivesLoads());
}

}  // namespace
