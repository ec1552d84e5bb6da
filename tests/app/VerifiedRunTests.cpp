// Verified runs end to end: the bot plays a real run with the seed of a real ticket, the title server
// queues it, and a real verifier worker process (wrigglo-verify) replays it with the game's simulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <span>
#include <thread>
#include <vector>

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
  // The player's ledger entries, oldest first, as "function amount".
  std::vector<std::string> Ledger(const Player& p) {
    std::vector<std::string> out;
    const json ledger = Result(p, "getLedger", {{"pageSize", 100}});
    for (const json& e : ledger["data"]["entries"])
      out.insert(out.begin(),
                 e["function"].get<std::string>() + " " + std::to_string(e["amount"].get<int64_t>()));
    return out;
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

  // Inputs edited: a stretch of steering taken out changes the course the snake took. The stretch is the
  // shortest (of 30 stretches of input, then twice as many, ...) whose course ends otherwise here: a short
  // edit on a course of the server's seed may happen to end with the same score.
  const Played edited = Play(p, RunKind::Endless);
  ASSERT_GT(edited.run.record.runs.size(), 40u);
  RunRecord forged;
  ReplayResult local;
  for (size_t length = 30; length < 2 * edited.run.record.runs.size(); length *= 2) {
    forged = edited.run.record;
    for (size_t i = 10; i < std::min(10 + length, forged.runs.size()); ++i)
      forged.runs[i].sample = forged.runs[9].sample;
    local = ReplayRun(forged);
    if (!(local.outcome == edited.run.outcome)) break;
  }
  ASSERT_FALSE(local.outcome == edited.run.outcome);
  const std::string reason = !local.outcome.ended
                                 ? "the replay did not end the run"
                                 : "the replay scored " + std::to_string(local.outcome.score) + ", not " +
                                       std::to_string(edited.run.outcome.score);
  Submit(p, edited.ticket, {{"score", edited.run.outcome.score}}, forged);
  EXPECT_EQ(Outcome(p, edited.ticket), json({{"state", "refused"}, {"reason", reason}}));
}

TEST_F(VerifiedRuns, ALevelWonInTheBotsHandsIsVerified) {
  const Player p = Login("levels");
  const Played won = Play(p, RunKind::Level, 1);
  ASSERT_TRUE(won.run.outcome.ended);
  Submit(p, won.ticket, {{"coins", won.run.outcome.coins}}, won.run.record);
  EXPECT_EQ(Outcome(p, won.ticket), json({{"state", "verified"}}));
}

TEST_F(VerifiedRuns, ABonusWinIsBookedOnceAfterTheReplayAndAnEditedFingerPathIsRefused) {
  const Player p = Login("digger");
  const Played won = Play(p, RunKind::Bonus, 3);
  ASSERT_TRUE(won.run.outcome.ended) << "the bot's dig wins the level";
  ASSERT_GE(won.run.outcome.balls, 1);
  const json claim = {{"balls", won.run.outcome.balls}};
  ASSERT_EQ(Submit(p, won.ticket, claim, won.run.record)["state"], "checking");
  EXPECT_EQ(Outcome(p, won.ticket), json({{"state", "verified"}}));
  // The same submission again books nothing more.
  Submit(p, won.ticket, claim, won.run.record);
  EXPECT_EQ(Ledger(p), std::vector<std::string>{"verified bonus level 3 100"});

  // Each forgery of another win is refused with its reason (given the balls the honest win put in), and
  // books nothing.
  struct Forgery {
    const char* what;
    std::function<void(RunRecord&, json&)> edit;
    std::function<std::string(int)> reason;
  };
  const Forgery forgeries[] = {
      // The finger dug a column further right: the ball never reaches the finish box that way.
      {"finger path moved",
       [](RunRecord& r, json&) {
         for (RunRecord::Run& run : r.runs)
           if (run.sample.pointer & 1) run.sample.pointerX = static_cast<int16_t>(run.sample.pointerX + 300);
       },
       [](int) { return "the replay did not win the bonus level"; }},
      {"one ball more claimed", [](RunRecord&, json& c) { c["balls"] = c["balls"].get<int>() + 1; },
       [](int balls) {
         return "the replay put " + std::to_string(balls) + (balls == 1 ? " ball" : " balls") + " in, not " +
                std::to_string(balls + 1);
       }},
      {"no balls claimed", [](RunRecord&, json& c) { c = json::object(); },
       [](int) { return "no balls claimed"; }},
  };
  for (const Forgery& f : forgeries) {
    SCOPED_TRACE(f.what);
    const Played run = Play(p, RunKind::Bonus, 3);
    ASSERT_TRUE(run.run.outcome.ended);
    RunRecord record = run.run.record;
    json forged = {{"balls", run.run.outcome.balls}};
    f.edit(record, forged);
    Submit(p, run.ticket, forged, record);
    EXPECT_EQ(Outcome(p, run.ticket),
              json({{"state", "refused"}, {"reason", f.reason(run.run.outcome.balls)}}));
  }
  EXPECT_EQ(Ledger(p), std::vector<std::string>{"verified bonus level 3 100"});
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
