// The way into the bonus game from the level game's pages, and back with the coins.
#include "tests/game/screens/ScreenFixture.h"

#include "game/bonus/GameManagerb.h"
#include "platform/engine/Time.h"

using namespace wr;
using ads::AdFormat;

namespace {

class BonusEntry : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    engine->RegisterScene(2, "Bonus", "bonus/bonus_scene.json");
  }
};

TEST_F(BonusEntry, BothBonusButtonsRequestAnInterstitialAndLoadTheBonusScene) {
  for (const char* button : {"Canvas/InGame/BonusButton", "Canvas/LevelComplete/Panel/BonusButton"}) {
    SCOPED_TRACE(button);
    StartLevel(6);
    WithAds();
    ads->SetReady(AdFormat::Interstitial, true);
    const int shown = ads->Count("Show Interstitial");
    if (std::string(button).find("LevelComplete") != std::string::npos) Win(10);
    Time::set_timeScale(0.5f);
    Tap(button);
    EXPECT_EQ(ads->Count("Show Interstitial"), shown + 1);
    engine->Frame();
    EXPECT_EQ(engine->activeScene().buildIndex, 2);
    ASSERT_NE(GameManagerb::Instance(), nullptr);
    if (std::string(button).find("InGame") != std::string::npos) {
      EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the in-game page sets the clock back to normal";
    }
    ads->Hide(AdFormat::Interstitial);
    // Home from the bonus game: back to the level game (build index 1).
    GameManagerb::Instance()->callmaingame();
    engine->Frame();
    EXPECT_EQ(engine->activeScene().buildIndex, 1);
  }
}

}  // namespace
