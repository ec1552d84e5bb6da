#pragma once
// The level scene run headless at 50 frames per second with prefs in memory, the scripted ad SDK, the
// recording device services and the network up. Shared by the screens, economy and audio tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/ads/AdManager.h"
#include "game/ads/HomeScreen.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "game/sound/SoundManager.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    wr::Log::SetConsole(false);
    wr::PlayerPrefs::OpenInMemory();
    wr::InputFeed::Reset();
    wr::AudioListener::set_volume(1);
    wr::net::Http().SetNetworkAvailable(true);
    SoundManager::ismutemusic = SoundManager::ismutesound = false;
    StoreManager::totalCoins = 0;
    auto sdk = std::make_unique<wr::ads::ScriptedAdSdk>();
    ads = sdk.get();
    wr::ads::SetSdk(std::move(sdk));
    auto dev = std::make_unique<wr::device::RecordingDeviceServices>();
    device = dev.get();
    wr::device::SetServices(std::move(dev));
    engine = std::make_unique<wr::Engine>(std::make_unique<wr::ManualClock>(0.02));
    engine->RegisterScene(0, "Boot", "scenes/boot.json");
    engine->RegisterScene(1, "Level", "scenes/level.json");
  }
  void TearDown() override {
    engine.reset();
    wr::ads::SetSdk(std::make_unique<wr::ads::ScriptedAdSdk>());
    wr::device::SetServices(nullptr);
    wr::InputFeed::Reset();
    wr::AudioListener::set_volume(1);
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
  void Run(double seconds) { engine->RunFor(seconds); }
  bool RunUntil(const std::function<bool()>& done, double limit) {
    double end = engine->time().unscaledTime + limit;
    while (!done() && engine->time().unscaledTime < end) engine->Frame();
    return done();
  }
  // Taps a widget as a finger would; fails the test when it cannot be tapped.
  void Tap(const std::string& path) {
    std::string error;
    EXPECT_TRUE(wr::UiDriver::Click(path, error)) << error;
  }
  wr::GameObject* Find(const std::string& path) { return engine->FindIncludingInactive(path); }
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
  bool Shown(const std::string& path) {
    wr::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  template <class T>
  T* Get(const std::string& path) {
    wr::GameObject* go = Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  std::string TextAt(const std::string& path) {
    auto* t = Get<wr::Text>(path);
    return t ? t->text : "<no label at " + path + ">";
  }
  static int Coins() { return wr::PlayerPrefs::GetInt("totalCoins", 0); }

  std::unique_ptr<wr::Engine> engine;
  wr::ads::ScriptedAdSdk* ads = nullptr;
  wr::device::RecordingDeviceServices* device = nullptr;
};
