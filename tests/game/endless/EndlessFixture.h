/*
 * Gives each test a fresh engine with three registered scenes and a directory of its own, and
 * clears both away afterwards. SetUp readies the shared static parts (prefs, input, data
 * directory) before it builds the engine, and TearDown destroys the engine before it resets the
 * input and the directory. No scene is loaded at first: a test writes the files it needs, calls
 * Start, and only then uses Manager or Snake, which dereference what the loaded scene holds.
 */
#pragma once
// The endless scenes run headless at 50 frames per second, with prefs in memory and a data directory of
// the test's own (where the high-score file lives).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "game/endless/GameManager.h"
#include "game/snake/SnakeController.h"
#include "game/snake/SnakeHeadMovement.h"
#include "platform/base/Paths.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

class EndlessFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    wr::PlayerPrefs::OpenInMemory();
    wr::InputFeed::Reset();
    // The process id and the test name keep tests that run side by side out of each other's files.
    // The directory is still emptied first, since an id can come round again.
    dir = std::filesystem::temp_directory_path() /
          ("wrigglo_endless_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    wr::Paths::SetDataDir(dir);
    engine = std::make_unique<wr::Engine>(std::make_unique<wr::ManualClock>(0.02));
    engine->RegisterScene(1, "Level", "scenes/level.json");
    engine->RegisterScene(3, "Main", "scenes/endless_main.json");
    engine->RegisterScene(4, "StartMenu", "scenes/endless_menu.json");
  }
  void TearDown() override {
    engine.reset();
    wr::InputFeed::Reset();
    wr::Paths::SetDataDir({});
    std::filesystem::remove_all(dir);
  }

  // Can be called again within a test to change scenes. A failed load leaves only this method, so
  // the test itself runs on.
  void Start(const char* scene) {
    ASSERT_TRUE(engine->LoadSceneNow(scene)) << engine->lastLoadError();
    engine->Frame();
  }
  GameManager& Manager() { return *GameManager::Find(); }
  SnakeController& Snake() { return *SnakeController::_instance; }
  // Finds hidden objects as well, which lets tests look at panels that are switched off.
  wr::GameObject* Find(const char* path) { return engine->FindIncludingInactive(path); }
  wr::GameObject* Spawn(const char* templatePath, wr::Vector3 at) {
    return engine->Instantiate(engine->LoadTemplate(templatePath), at, wr::Quat::identity);
  }

  std::filesystem::path File(const char* name) const { return dir / name; }
  void WriteFile(const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> ReadFile(const char* name) {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir;
  std::unique_ptr<wr::Engine> engine;
};
