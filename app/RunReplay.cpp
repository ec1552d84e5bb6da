/*
 * Plays a recorded run again on an engine of its own and reports how it ended. ReplayRun picks the
 * scene, sets up a temporary data folder, in-memory prefs and the starting state, loads the scene,
 * brings it to the record's first frame, then steps one engine frame per recorded frame and reads
 * the outcome. The order matters: the saved state has to be in place before the scene loads, and
 * the random generator is seeded only after that. Prefs, input feed, data folder and game statics
 * are process-wide, so replays must not overlap in one process.
 */
#include "app/RunReplay.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/GameSetup.h"
#include "game/bonus/GameManagerb.h"
#include "game/endless/GameManager.h"
#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "platform/ads/AdSdk.h"
#include "platform/base/Paths.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RunRecorder.h"
#include "platform/engine/StateHash.h"

namespace wr {

bool RunSceneFor(RunKind kind, int& buildIndex, std::string& name) {
  switch (kind) {
    case RunKind::Endless:
      buildIndex = 3;
      name = "Main";
      return true;
    case RunKind::Level:
      buildIndex = 1;
      name = "Level";
      return true;
    case RunKind::Bonus:
      buildIndex = 2;
      name = "Bonus";
      return true;
  }
  return false;
}

// Fills only the fields of the given kind; the others, and those whose scene object is not found,
// keep their defaults of false and 0.
RunOutcome ReadRunOutcome(RunKind kind) {
  RunOutcome out;
  if (kind == RunKind::Endless) {
    if (GameManager* m = GameManager::Find()) {
      out.ended = m->GameOver;
      out.score = m->score;
    }
  } else if (kind == RunKind::Level) {
    if (GameHandler* g = GameHandler::_instance.get())
      out.ended = g->m_GameState == GameHandler::e_GameState::LC;
    if (UiHandler* ui = UiHandler::_instance.get()) out.coins = ui->RewardCoins;
  } else if (kind == RunKind::Bonus) {
    if (GameManagerb* m = GameManagerb::Instance()) {
      out.ended = m->won;
      out.balls = m->ballsIn;
    }
  }
  return out;
}

void PrepareRunPrefs(const RunRecord& record) {
  if (record.kind == RunKind::Level) {
    StaticVariablels::_iSelectedLevel = static_cast<int>(record.level);
    // Only raises the unlocked level: for a level 5 record, 3 becomes 5 while 9 stays 9.
    if (StaticVariablels::_iUnlockedLevels < static_cast<int>(record.level))
      StaticVariablels::_iUnlockedLevels = static_cast<int>(record.level);
  }
  // The bonus game plays the stored level it reads when its scene starts.
  if (record.kind == RunKind::Bonus) PlayerPrefs::SetInt("LastLevel", static_cast<int>(record.level));
  StaticVariablels::_iselectupgrade = static_cast<int>(record.model);
}

bool StartRecordedRun(Engine& engine, const RunRecord& record) {
  if (record.kind == RunKind::Level) {
    // The level's main menu: at least the scene's first frame (its objects start, the menu shows).
    IdleInputTap idle(record);
    engine.SetInputTap(&idle);
    for (uint32_t i = 0; i < std::max(1u, record.startFrame) && !engine.quitRequested(); ++i) engine.Frame();
    // The tap is a local object, so the engine must let go of it before this block ends. Seeding
    // comes after the menu frames, so random numbers drawn there cannot shift the run's own
    // sequence.
    engine.SetInputTap(nullptr);
    Random::InitState(record.seed);
    UiHandler* ui = UiHandler::_instance.get();
    if (!ui) return false;
    ui->StartPlay();
    return true;
  }
  Random::InitState(record.seed);
  return true;
}

RunDataDir::RunDataDir() : previous_(Paths::DataDir()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "wrigglo-run-XXXXXX").string();
  if (mkdtemp(pattern.data())) {
    dir_ = pattern;
    Paths::SetDataDir(dir_);
  }
}

RunDataDir::~RunDataDir() {
  // An empty dir_ means no folder was made and the data folder was never switched, so nothing is
  // put back or deleted.
  if (dir_.empty()) return;
  Paths::SetDataDir(previous_);
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

ReplayResult ReplayRun(const RunRecord& record, bool hashEveryFrame) {
  ReplayResult result;
  int buildIndex = -1;
  std::string scene;
  if (!RunSceneFor(record.kind, buildIndex, scene)) {
    result.error = std::string("no replay for ") + RunKindName(record.kind) + " runs";
    return result;
  }
  const RunDataDir data;
  PlayerPrefs::OpenInMemory();
  InputFeed::Reset();
  PrepareRunPrefs(record);
  const uint32_t frames = record.frameCount();
  if (hashEveryFrame) result.hashes.reserve(frames);
  {
    // The engine lives in this inner block so that, after a completed replay, it is destroyed
    // before the ad SDK and the input feed are reset below. The temporary data folder outlasts it.
    Engine engine(std::make_unique<ManualClock>(Engine::kFixedDeltaTime));
    RegisterGameScenes(engine);
    if (!engine.LoadSceneNow(buildIndex)) {
      result.error = "the run's scene did not load: " + engine.lastLoadError();
      return result;
    }
    if (!StartRecordedRun(engine, record)) {
      result.error = "the level's start panel is missing";
      return result;
    }
    RunReplayer replayer(engine, record);
    for (uint32_t i = 0; i < frames && !engine.quitRequested(); ++i) {
      engine.Frame();
      if (hashEveryFrame) result.hashes.push_back(HashWorldState(engine));
    }
    result.frames = replayer.frames();
    result.outcome = ReadRunOutcome(record.kind);
  }
  ads::SetSdk(nullptr);
  InputFeed::Reset();
  return result;
}

}  // namespace wr
