// The same seed and the same recorded input give the same world at every frame: a real endless run, a
// real level with physics and a bonus level dug through its sand are played once by the bot (recorded as
// the live game records), then replayed from their records ten times each; every frame's state hash must
// match the live run's.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/RunBot.h"
#include "app/RunReplay.h"
#include "platform/base/Log.h"

namespace wr {
namespace {

struct Case {
  const char* name;
  RunKind kind;
  uint32_t frames;
};

class RunDeterminism : public ::testing::TestWithParam<Case> {};

TEST_P(RunDeterminism, EveryReplayHashesLikeTheLiveRunAtEveryFrame) {
  Log::SetConsole(false);
  const Case c = GetParam();
  BotRunOptions options{.kind = c.kind,
                        .level = 1,
                        .seed = 4242,
                        .maxFrames = c.frames,
                        .stopAtEnd = false,
                        .hashEveryFrame = true};
  const BotRun live = PlayBotRun(options);
  ASSERT_EQ(live.hashes.size(), c.frames);
  // The run moved: not every frame looks alike (a frozen world would hash alike trivially).
  ASSERT_GT(std::count_if(live.hashes.begin() + 1, live.hashes.end(),
                          [&](uint64_t h) { return h != live.hashes.front(); }),
            static_cast<long>(c.frames / 2));
  ASSERT_EQ(live.record.frameCount(), c.frames);
  // The record went through its wire form, as a submitted record does.
  RunRecord decoded;
  std::string error;
  RunRecord header = live.record;
  header.ticket = "T1";
  header.buildId = "test";
  ASSERT_TRUE(DecodeRunRecord(EncodeRunRecord(header), RunRecordLimits{}, decoded, error)) << error;

  for (int replay = 0; replay < 10; ++replay) {
    const ReplayResult r = ReplayRun(decoded, true);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(r.frames, c.frames);
    ASSERT_EQ(r.hashes.size(), live.hashes.size());
    const auto diverged = std::mismatch(r.hashes.begin(), r.hashes.end(), live.hashes.begin());
    ASSERT_TRUE(diverged.first == r.hashes.end())
        << "replay " << replay << " diverged at frame " << (diverged.first - r.hashes.begin());
    EXPECT_EQ(r.outcome, live.outcome);
  }
}

TEST(RunDeterminismSeed, AnotherSeedGivesAnotherEndlessCourse) {
  Log::SetConsole(false);
  BotRunOptions options{
      .kind = RunKind::Endless, .seed = 1, .maxFrames = 200, .stopAtEnd = false, .hashEveryFrame = true};
  const BotRun a = PlayBotRun(options);
  RunRecord other = a.record;
  other.seed = 2;
  const ReplayResult b = ReplayRun(other, true);
  ASSERT_EQ(b.hashes.size(), a.hashes.size());
  EXPECT_NE(b.hashes.back(), a.hashes.back());
}

INSTANTIATE_TEST_SUITE_P(RealRuns, RunDeterminism,
                         ::testing::Values(Case{"Endless", RunKind::Endless, 1500},
                                           Case{"Level", RunKind::Level, 1000},
                                           Case{"Bonus", RunKind::Bonus, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr
