#include "app/RunBot.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "game/bonus/BonusDigCheck.h"
#include "game/flow/UiHandler.h"
#include "platform/ads/AdSdk.h"
#include "platform/base/BuildId.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RunRecorder.h"
#include "platform/engine/StateHash.h"
#include "platform/ui/UiDriver.h"

namespace wr {
namespace {

void Tap(const char* path) {
  Vector2 at;
  if (!UiDriver::ScreenCentre(path, at)) return;
  InputFeed::PointerMove(at);
  InputFeed::PointerDown(at);
}

// The level's play button as the live game's online layer answers it: the level starts between two
// frames, seeded and recorded from the next frame on.
struct BotPlayGate final : PlayGate {
  bool requested = false;
  void RequestPlay() override { requested = true; }
};

// Frames of the main menu the bot sees at most before its level starts.
constexpr uint32_t kMenuFrames = 200;
}  // namespace

// What the bot does at frame `f` of its run: the level's start buttons, then a joystick drag that
// sweeps left and right, steering keys now and then, and (endless) a jump every few seconds.

void BotAct(RunKind kind, uint32_t f, bool& dragging) {
  const Vector2 base{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.2f};
  if (kind == RunKind::Level) {
    if (f == 25) Tap("Canvas/MainMenu/PlayButton");
    if (f == 27 || f == 37) InputFeed::PointerUp();
    if (f == 35) Tap("Canvas/Help/Card/GotIt");
    if (f < 45) return;
  }
  const uint32_t phase = f % 400;
  if (phase == 0) {
    InputFeed::PointerMove(base);
    InputFeed::PointerDown(base);
    dragging = true;
  } else if (phase < 250 && dragging) {
    const float x = base.x + 220.0f * std::sin(static_cast<float>(phase) * 0.05f);
    InputFeed::PointerMove({x, base.y + 10.0f * std::cos(static_cast<float>(phase) * 0.11f)});
  } else if (phase == 250 && dragging) {
    InputFeed::PointerUp();
    dragging = false;
  } else if (phase == 260) {
    InputFeed::KeyDown((f / 400) % 2 ? KeyCode::RightArrow : KeyCode::A);
  } else if (phase == 330) {
    InputFeed::KeyUp(KeyCode::RightArrow);
    InputFeed::KeyUp(KeyCode::A);
  } else if (kind == RunKind::Endless && phase == 360) {
    Tap("Canvas/HUD/JumpButton");
  } else if (kind == RunKind::Endless && phase == 362) {
    InputFeed::PointerUp();
  }
}

BotRun PlayBotRun(const BotRunOptions& options) {
  BotRun run;
  run.record.kind = options.kind;
  run.record.level = options.kind == RunKind::Endless ? 0 : options.level;
  run.record.seed = options.seed;
  run.record.buildId = GameBuildId();
  int buildIndex = -1;
  std::string scene;
  if (!RunSceneFor(options.kind, buildIndex, scene)) return run;
  const RunDataDir data;
  PlayerPrefs::OpenInMemory();
  InputFeed::Reset();
  PrepareRunPrefs(run.record);
  {
    Engine engine(std::make_unique<ManualClock>(Engine::kFixedDeltaTime));
    RegisterGameScenes(engine);
    if (!engine.LoadSceneNow(buildIndex)) return run;
    BotPlayGate gate;
    PlayGate* const previousGate = UiHandler::playGate;
    UiHandler::playGate = &gate;
    std::unique_ptr<RunRecorder> recorder;
    const uint64_t loaded = engine.time().frameCount;
    auto start = [&] {
      run.record.startFrame = static_cast<uint32_t>(engine.time().frameCount - loaded);
      Random::InitState(options.seed);
      recorder = std::make_unique<RunRecorder>(engine, run.record);
    };
    if (options.kind != RunKind::Level) start();
    bool dragging = false;
    // The bonus game is dug along a planned path once its first frame has run.
    BonusDigDriver finger;
    bool digging = false;
    for (uint32_t f = 0, recorded = 0; recorded < options.maxFrames; ++f) {
      if (!recorder && f >= kMenuFrames) break;
      if (options.kind != RunKind::Bonus)
        BotAct(options.kind, f, dragging);
      else if (f == 1)
        digging = finger.Begin(engine);
      if (digging) finger.Step(engine);
      engine.Frame();
      if (!recorder) {
        if (gate.requested) {
          start();
          if (UiHandler* ui = UiHandler::_instance.get()) ui->StartPlay();
        }
        continue;
      }
      ++recorded;
      if (options.hashEveryFrame) run.hashes.push_back(HashWorldState(engine));
      run.outcome = ReadRunOutcome(options.kind);
      if (options.stopAtEnd && run.outcome.ended) break;
    }
    recorder.reset();
    UiHandler::playGate = previousGate;
  }
  ads::SetSdk(nullptr);
  InputFeed::Reset();
  return run;
}

}  // namespace wr
