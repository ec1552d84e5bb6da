// Verified runs end to end: the bot plays a real run with the seed of a real ticket, the title server
// queues it, and a real verifier worker process (wrigglo-verify) replays it with the game's simulation.
#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <thread>

#include "app/RunBot.h"
#include "platform/base/BuildId.h"
#include "platform/base/Log.h"
#include "platform/crypto/Base64.h"
#include "server/RunWorkerProcess.h"
#include "tests/server/ServerFixture.h"

namespace wr::server::testing {
namespace {

class VerifiedRuns : public ServerFixture {
 protected:
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.runVerifierWorkers = 2;
    o.runVerifierFactory = [] {
      return std::make_unique<RunWorkerProcess>(std::vector<std::string>{WRIGGLO_VERIFY});
    };
    return o;
  }
  void SetUp() override {
    Log::SetConsole(false);
    ServerFixture::SetUp();
  }

  struct Played {
    std::string ticket;
    BotRun run;
  };
  Played Play(const Player& p, RunKind kind, uint32_t level = 0) {
    const json r =
        Result(p, "startRun", {{"kind", RunKindName(kind)}, {"level", level}, {"buildId", GameBuildId()}});
    Played out;
    out.ticket = r["data"]["ticket"];
    out.run = PlayBotRun(
        {.kind = kind, .level = level, .seed = r["data"]["seed"].get<uint32_t>(), .maxFrames = 20000});
    out.run.record.ticket = out.ticket;
    return out;
  }
  static std::string Text(const RunRecord& r) {
    const std::string bytes = EncodeRunRecord(r);
    return crypto::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
  json Submit(const Player& p, const std::string& ticket, const json& claim, const RunRecord& record) {
    json params = claim;
    params["ticket"] = ticket;
    params["record"] = Text(record);
    return Result(p, "submitRun", params)["data"];
  }
  json Outcome(const Player& p, const std::string& ticket) {
    for (int i = 0; i < 3000; ++i) {
      const json r = Result(p, "getRunResult", {{"ticket", ticket}})["data"];
      if (r["state"] != "checking") return r;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {{"state", "still checking"}};
  }
};

TEST_F(VerifiedRuns, AnHonestEndlessRunIsVerifiedAndAnyEditIsRefusedWithTheReplayedScore) {
  const Player p = Login("player");
  const Played honest = Play(p, RunKind::Endless);
  ASSERT_TRUE(honest.run.outcome.ended);
  const int score = honest.run.outcome.score;
  ASSERT_EQ(Submit(p, honest.ticket, {{"score", score}}, honest.run.record)["state"], "checking");
  EXPECT_EQ(Outcome(p, honest.ticket), json({{"state", "verified"}, {"score", score}}));

  // The same run claimed one point higher.
  const Played greedy = Play(p, RunKind::Endless);
  Submit(p, greedy.ticket, {{"score", greedy.run.outcome.score + 1}}, greedy.run.record);
  EXPECT_EQ(Outcome(p, greedy.ticket)["reason"], "the replay scored " +
                                                     std::to_string(greedy.run.outcome.score) + ", not " +
                                                     std::to_string(greedy.run.outcome.score + 1));

  // Inputs edited: a stretch of steering taken out changes the course the snake took.
  const Played edited = Play(p, RunKind::Endless);
  RunRecord forged = edited.run.record;
  ASSERT_GT(forged.runs.size(), 40u);
  for (size_t i = 10; i < 40; ++i) forged.runs[i].sample = forged.runs[9].sample;
  Submit(p, edited.ticket, {{"score", edited.run.outcome.score}}, forged);
  const json refused = Outcome(p, edited.ticket);
  EXPECT_EQ(refused["state"], "refused");
  EXPECT_NE(refused["reason"], "");
}

TEST_F(VerifiedRuns, ALevelWonInTheBotsHandsIsVerified) {
  const Player p = Login("levels");
  const Played won = Play(p, RunKind::Level, 1);
  ASSERT_TRUE(won.run.outcome.ended);
  Submit(p, won.ticket, {{"coins", won.run.outcome.coins}}, won.run.record);
  EXPECT_EQ(Outcome(p, won.ticket), json({{"state", "verified"}}));
}

// A client built with other assets names another build (the same version and compiler, another hash of
// the sources and assets): the title's worker refuses its record without replaying it.
TEST_F(VerifiedRuns, ARecordFromABuildWithOtherAssetsIsRefused) {
  const Player p = Login("modder");
  std::string other = GameBuildId();
  ASSERT_GT(other.size(), 17u);
  other.replace(other.size() - 16, 16, std::string(16, other.back() == '0' ? '1' : '0'));
  const json r = Result(p, "startRun", {{"kind", "level"}, {"level", 1}, {"buildId", other}});
  const std::string ticket = r["data"]["ticket"];
  BotRun run = PlayBotRun(
      {.kind = RunKind::Level, .level = 1, .seed = r["data"]["seed"].get<uint32_t>(), .maxFrames = 20000});
  ASSERT_TRUE(run.outcome.ended);
  run.record.ticket = ticket;
  run.record.buildId = other;
  ASSERT_EQ(Submit(p, ticket, {{"coins", run.outcome.coins}}, run.record)["state"], "checking");
  EXPECT_EQ(Outcome(p, ticket), json({{"state", "refused"}, {"reason", "record from another build"}}));
}

}  // namespace
}  // namespace wr::server::testing
