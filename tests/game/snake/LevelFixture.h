#pragma once
// A level scene run headless at 50 frames per second (one physics step per frame), with prefs in memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "game/snake/SnakeBodyMovement.h"
#include "game/snake/SnakeController.h"
#include "game/snake/SnakeHeadMovement.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    wr::PlayerPrefs::OpenInMemory();
    wr::InputFeed::Reset();
    engine = std::make_unique<wr::Engine>(std::make_unique<wr::ManualClock>(0.02));
    engine->RegisterScene(0, "Boot", "scenes/boot.json");
    engine->RegisterScene(1, "Level", "scenes/level.json");
  }
  void TearDown() override {
    engine.reset();
    wr::InputFeed::Reset();
  }

  // Loads the level scene for `level` and runs its first frame.
  void StartLevel(int level, int unlocked = -1) {
    StaticVariablels::_iSelectedLevel = level;
    StaticVariablels::_iUnlockedLevels = unlocked < 0 ? level : unlocked;
    ASSERT_TRUE(engine->LoadSceneNow(1)) << engine->lastLoadError();
    engine->Frame();
  }
  void Play() {
    UiHandler::_instance->PlayButton();
    UiHandler::_instance->HelpDone();
  }
  void Run(double seconds) { engine->RunFor(seconds); }
  // Runs frames until `done` holds or `limit` seconds pass; true when it held.
  bool RunUntil(const std::function<bool()>& done, double limit) {
    double end = engine->time().unscaledTime + limit;
    while (!done() && engine->time().unscaledTime < end) engine->Frame();
    return done();
  }

  SnakeController& Snake() { return *SnakeController::_instance; }
  SnakeHeadMovement& Head() { return *Snake().snakeHead; }
  GameHandler::e_GameState State() { return GameHandler::_instance->m_GameState; }
  wr::GameObject* Find(const char* path) { return engine->FindIncludingInactive(path); }

  // A contact object of the course, made on the spot: `tag` decides what it is.
  wr::GameObject* Prop(const char* templatePath, wr::Vector3 position) {
    return engine->Instantiate(engine->LoadTemplate(templatePath), position, wr::Quat::identity);
  }

  std::unique_ptr<wr::Engine> engine;
};
