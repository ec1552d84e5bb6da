// Recording a run costs no allocation per frame once it has started: every allocation of this program is
// counted (the global operator new is replaced here), and a long endless run played by the bot, with the
// steering axis set and released now and then, is recorded with the recorder's frame work watched.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/GameSetup.h"
#include "app/RunBot.h"
#include "app/RunReplay.h"
#include "platform/ads/AdSdk.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RunRecorder.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size, std::size_t align) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (size == 0) size = 1;
  void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                              : std::malloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size, 0);
}
void* operator new[](std::size_t size) {
  return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return Allocate(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return Allocate(size, static_cast<std::size_t>(align));
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace wr {
namespace {

// Stands in the engine's tap for the recorder and counts what the recorder's frame work allocates.
class CountingTap final : public InputTap {
 public:
  explicit CountingTap(RunRecorder& recorder) : recorder_(recorder) {}
  void OnFrameInput() override {
    counting = watch;
    recorder_.OnFrameInput();
    counting = false;
  }
  bool watch = false;

 private:
  RunRecorder& recorder_;
};

TEST(RunRecording, ALongRecordedRunAllocatesNothingPerFrameAfterWarmUp) {
  Log::SetConsole(false);
  constexpr uint32_t kWarmUp = 300, kFrames = 12000;  // 4 minutes of play after a few seconds
  const RunDataDir data;
  PlayerPrefs::OpenInMemory();
  InputFeed::Reset();
  {
    Engine engine(std::make_unique<ManualClock>(Engine::kFixedDeltaTime));
    RegisterGameScenes(engine);
    int buildIndex = -1;
    std::string scene;
    ASSERT_TRUE(RunSceneFor(RunKind::Endless, buildIndex, scene));
    ASSERT_TRUE(engine.LoadSceneNow(buildIndex)) << engine.lastLoadError();
    Random::InitState(7);
    RunRecord record;
    RunRecorder recorder(engine, record);
    CountingTap tap(recorder);
    engine.SetInputTap(&tap);
    bool dragging = false;
    long before = 0;
    for (uint32_t f = 0; f < kWarmUp + kFrames; ++f) {
      if (f == kWarmUp) {
        tap.watch = true;
        before = allocations.load();
      }
      BotAct(RunKind::Endless, f, dragging);
      // A gamepad's stick now and then, besides the keys and the drag.
      if (f % 500 == 100) InputFeed::SetAxis("Horizontal", (f / 500) % 2 ? 0.75f : -0.4f);
      if (f % 500 == 300) InputFeed::ClearAxis("Horizontal");
      engine.Frame();
    }
    tap.watch = false;
    EXPECT_EQ(allocations.load() - before, 0) << "allocations while recording " << kFrames << " frames";
    EXPECT_EQ(recorder.frames(), kWarmUp + kFrames);
    // The record changed often enough to be a real test of its growth.
    EXPECT_GT(record.runs.size(), kFrames / 4);
    engine.SetInputTap(&recorder);
  }
  ads::SetSdk(nullptr);
  InputFeed::Reset();
}

}  // namespace
}  // namespace wr
