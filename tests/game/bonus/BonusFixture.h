#pragma once
// The bonus scene (build index 2) run headless at 60 frames per second, prefs in memory (or in a file),
// the scripted ad SDK and the network up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/bonus/Ball.h"
#include "game/bonus/Finish.h"
#include "game/bonus/GameManagerb.h"
#include "game/bonus/UIManager.h"
#include "game/economy/StoreManager.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Text.h"

class BonusFixture : public ::testing::Test {
 public:
  void SetUp() override {
    wr::Log::SetConsole(false);
    wr::PlayerPrefs::OpenInMemory();
    wr::InputFeed::Reset();
    wr::net::Http().SetNetworkAvailable(true);
    StoreManager::totalCoins = 0;
    auto sdk = std::make_unique<wr::ads::ScriptedAdSdk>();
    ads = sdk.get();
    wr::ads::SetSdk(std::move(sdk));
    MakeEngine();
  }
  void TearDown() override {
    engine.reset();
    wr::ads::SetSdk(std::make_unique<wr::ads::ScriptedAdSdk>());
    wr::InputFeed::Reset();
  }
  void MakeEngine() {
    engine.reset();
    engine = std::make_unique<wr::Engine>(std::make_unique<wr::ManualClock>(1.0 / 60.0));
    engine->RegisterScene(1, "Level", "scenes/level.json");
    engine->RegisterScene(2, "Bonus", "bonus/bonus_scene.json");
  }
  // Loads the bonus scene with "LastLevel" = `level` (0: leave the key as it is) and runs a frame.
  void Load(int level = 0) {
    if (level > 0) wr::PlayerPrefs::SetInt("LastLevel", level);
    ASSERT_TRUE(engine->LoadSceneNow(2)) << engine->lastLoadError();
    engine->Frame();
  }
  void Run(double seconds) { engine->RunFor(seconds); }
  GameManagerb* Manager() { return GameManagerb::Instance(); }
  wr::GameObject* Find(const std::string& path) { return engine->FindIncludingInactive(path); }
  bool Shown(const std::string& path) {
    wr::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    wr::GameObject* go = Find(path);
    wr::Text* t = go ? go->GetComponent<wr::Text>() : nullptr;
    return t ? t->text : "<no label at " + path + ">";
  }
  // A copy of the ball template at (x, y), active (falling) or resting.
  Ball* SpawnBall(float x, float y, bool active) {
    wr::GameObject* templ = engine->LoadTemplate("bonus/ball.json");
    EXPECT_NE(templ, nullptr);
    wr::GameObject* go = wr::Instantiate(templ, wr::Vector3{x, y, -0.1f}, wr::Quaternion{1, 0, 0, 0});
    Ball* b = go->GetComponent<Ball>();
    b->set_IsActive(active);
    return b;
  }
  // The y of the top of level 1's finish trigger, and a point just above it.
  float FinishY() { return Finish::Current()->transform()->position().y; }

  std::unique_ptr<wr::Engine> engine;
  wr::ads::ScriptedAdSdk* ads = nullptr;
};
