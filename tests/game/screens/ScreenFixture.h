#pragma once
// The level scene run headless (see HeadlessFixture), with the game's statics fresh. Shared by the tests
// that drive the level scene's pages.
#include "game/ads/AdManager.h"
#include "game/ads/HomeScreen.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "game/sound/SoundManager.h"
#include "tests/support/HeadlessFixture.h"

class ScreenFixture : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    SoundManager::ismutemusic = SoundManager::ismutesound = false;
    StoreManager::totalCoins = 0;
    engine->RegisterScene(0, "Boot", "scenes/boot.json");
    engine->RegisterScene(1, "Level", "scenes/level.json");
  }

  // Loads the level scene for `level` and runs its first frame.
  void StartLevel(int level, int unlocked = -1) {
    StaticVariablels::_iSelectedLevel = level;
    StaticVariablels::_iUnlockedLevels = unlocked < 0 ? level : unlocked;
    ASSERT_TRUE(engine->LoadSceneNow(1)) << engine->lastLoadError();
    engine->Frame();
  }
  // The ad adapter and facade, as the boot scene makes them, started on the scripted SDK.
  void WithAds(int rateLevel = 0) {
    wr::GameObject* go = engine->CreateGameObject("AdServices");
    go->AddComponent<HomeScreen>();
    go->AddComponent<AdManager>()->Ratelvlnum = rateLevel;
    engine->RunFrames(3);
    ASSERT_TRUE(ads->IsInitialized());
  }
  // The run is won with `coins` eaten: the level-complete page opens.
  void Win(int coins) {
    GameHandler::_instance->m_GameState = GameHandler::e_GameState::LC;
    UiHandler::_instance->RewardCoins = coins;
    UiHandler::_instance->Call_LC();
    engine->Frame();
  }
  // Opens the settings page from its button in play (starting the run first when the menu shows).
  void OpenSettings() {
    if (Shown("Canvas/MainMenu")) {
      Tap("Canvas/MainMenu/PlayButton");
      Tap("Canvas/Help/Card/GotIt");
    }
    Tap("Canvas/InGame/SettingsButton");
    engine->Frame();
    ASSERT_TRUE(Shown("Canvas/Settings"));
  }
};
