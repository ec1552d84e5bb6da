// Verified runs on the title: tickets, submissions checked at once, the job queue and what a replay
// books. The verifier here is scripted (what the replay "found" is set by the test); the replay of real
// records by the game is tested in the app's tests.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <span>
#include <thread>

#include "platform/base/RunRecord.h"
#include "platform/crypto/Base64.h"
#include "server/RunQueue.h"
#include "server/RunTickets.h"
#include "server/TitleDatabase.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/TempDir.h"

namespace wr::server::testing {
namespace {

// What the scripted verifier reports, shared with the test.
struct Script {
  // The fields are atomic because the server's verifier threads read them while the test thread
  // changes them. The defaults describe a finished run of 270 points.
  std::atomic<int32_t> score{270};
  std::atomic<int32_t> coins{0};
  std::atomic<bool> ended{true};
  std::atomic<int> sleepMs{0};
  std::atomic<bool> hold{false};  // the replay waits while set (within its time limit)
  // Counts verifiers built by the factory, so a replacement shows as one more than the number of
  // workers.
  std::atomic<int> made{0};
  // Counts calls to Replay, including those whose record cannot be decoded. A submission refused
  // on arrival leaves it unchanged.
  std::atomic<int> replays{0};
};

// Decodes the record with the real decoder but takes the outcome from the Script, so a test
// decides what the replay found without running the game.
class ScriptedVerifier final : public RunVerifier {
 public:
  explicit ScriptedVerifier(Script& s) : s_(s) {}
  // Matches the build id that Start and Record use; a record naming another build is refused.
  std::string buildId() const override { return "build-1"; }
  RunReplayReport Replay(const std::string& record, std::chrono::milliseconds limit) override {
    ++s_.replays;
    RunRecord r;
    std::string error;
    if (!DecodeRunRecord(record, RunRecordLimits{}, r, error)) return {.error = error};
    // The time limit also bounds the hold, so a test that fails before releasing it cannot block a
    // worker for good.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (s_.hold && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Sleeps no longer than the limit. With sleepMs 3000 and a limit of 2000 it waits two seconds
    // and then reports a timeout.
    if (s_.sleepMs > 0) {
      const auto wait = std::chrono::milliseconds(s_.sleepMs.load());
      std::this_thread::sleep_for(std::min(wait, limit));
      if (wait > limit) return {.timedOut = true};
    }
    // The outcome is read only here, after the waiting, so values changed during a hold still
    // count for that replay.
    return {.ended = s_.ended, .score = s_.score, .coins = s_.coins};
  }

 private:
  // A reference, so a change made by the test reaches verifiers that are already built. The Script
  // has to outlive them.
  Script& s_;
};

// Fixture for the path of a run: Start gets a ticket, Record and Text build what a client would
// send, Submit hands it in, and Outcome waits for the worker's verdict. Tests forge a run by
// changing one of these steps.
class ServerRuns : public ServerFixture {
 protected:
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.runVerifierWorkers = 2;
    o.runJobTimeLimitMs = 2000;
    // Low enough for a test to exceed with a record made of many short runs.
    o.runMaxRecordBytes = 4096;
    o.runVerifierFactory = [this] {
      ++script.made;
      return std::make_unique<ScriptedVerifier>(script);
    };
    return o;
  }

  struct Ticket {
    std::string id;
    uint32_t seed = 0;
  };
  // Asks for a ticket and expects to get one; tests of refusals call "startRun" themselves. A
  // repeated ask may return a ticket that is already open.
  Ticket Start(const Player& p, const char* kind = "endless", int level = 0) {
    const json r = Result(p, "startRun", {{"kind", kind}, {"level", level}, {"buildId", "build-1"}});
    EXPECT_EQ(r["success"], true) << r.dump();
    return {r["data"]["ticket"].get<std::string>(), r["data"]["seed"].get<uint32_t>()};
  }
  // Builds a record that agrees with its ticket in id, seed and build, so an unchanged one passes
  // the checks on arrival. Kind and level must be given for level tickets.
  static RunRecord Record(const Ticket& t, RunKind kind = RunKind::Endless, uint32_t level = 0,
                          uint32_t frames = 500) {
    RunRecord r;
    r.kind = kind;
    r.level = level;
    r.seed = t.seed;
    r.ticket = t.id;
    r.buildId = "build-1";
    r.runs = {{frames, InputSample{.screenW = 1080, .screenH = 1920}}};
    return r;
  }
  // The record is binary, and a JSON string has to be valid UTF-8, so it travels as Base64.
  static std::string Text(const std::string& bytes) {
    return crypto::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
  // The claim holds "score" for an endless run or "coins" for a level. The callId identifies the
  // call: repeating it returns the first answer, while a new one counts as another submission.
  json Submit(const Player& p, const Ticket& t, const json& claim, const std::string& recordText,
              const std::string& callId = "call-1") {
    json params = claim;
    params["ticket"] = t.id;
    params["record"] = recordText;
    params["callId"] = callId;
    return Result(p, "submitRun", params)["data"];
  }
  // Asks "getRunResult" until the run is no longer being checked (bounded).
  json Outcome(const Player& p, const Ticket& t) {
    // 400 tries of 10 ms wait at least 4 seconds, which leaves room for a job that uses its full
    // limit of 2 seconds.
    for (int i = 0; i < 400; ++i) {
      const json r = Result(p, "getRunResult", {{"ticket", t.id}})["data"];
      if (r["state"] != "checking") return r;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A state of its own makes the caller's comparison fail with a readable text.
    return {{"state", "still checking"}};
  }
  // Grants exactly the fee of 10 and pays it. An ASSERT here leaves only this helper, so the
  // calling test goes on after a failure.
  void Enrol(const Player& p, const std::string& statistic) {
    ASSERT_EQ(Result(p, "addZorit", {{"score", 10}, {"type", "test"}, {"timestamp", ServerNow()}})["success"],
              true);
    ASSERT_EQ(Result(p, "subtractZoritForTournament",
                     {{"amount", 10}, {"isTournamentFee", true}, {"leaderBoard", statistic}})["success"],
              true);
  }
  json Board(const Player& p, const char* statistic) {
    return Call("GetLeaderboard",
                {{"StatisticName", statistic}, {"StartPosition", 0}, {"MaxResultsCount", 10}}, p.ticket)
        .body["data"]["Leaderboard"];
  }
  // Returns the balance as JSON text, since the tests only ask whether it changed.
  std::string Zorit(const Player& p) { return Result(p, "getZorit")["data"].dump(); }

  Script script;
};

// The rival is verified first with 500, so the second player's 270 must come out as rank 2.
TEST_F(ServerRuns, AnHonestEndlessRunOfAnEnrolledPlayerIsVerifiedAndRanks) {
  const Player rival = Login("rival");
  Enrol(rival, "PlayerScore");
  const Ticket rt = Start(rival);
  script.score = 500;
  ASSERT_EQ(Submit(rival, rt, {{"score", 500}}, Text(EncodeRunRecord(Record(rt))))["state"], "checking");
  ASSERT_EQ(Outcome(rival, rt)["state"], "verified");

  const Player p = Login("honest");
  Enrol(p, "PlayerScore");
  Enrol(p, "Daily");
  const Ticket t = Start(p);
  // Changed only after the rival's outcome is known; a replay still running could otherwise pick
  // up the new score.
  script.score = 270;
  EXPECT_EQ(Submit(p, t, {{"score", 270}}, Text(EncodeRunRecord(Record(t))))["state"], "checking");
  const json out = Outcome(p, t);
  // The rank is the one on "PlayerScore": on "Daily" the player is alone and would be first.
  EXPECT_EQ(out, json({{"state", "verified"}, {"score", 270}, {"rank", 2}}));
  EXPECT_EQ(Board(p, "PlayerScore").size(), 2u);
  ASSERT_EQ(Board(p, "Daily").size(), 1u);
  EXPECT_EQ(Board(p, "Daily")[0]["StatValue"], 270);
  EXPECT_TRUE(Board(p, "Monthly").empty());  // not enrolled there
}

// The claim has to equal the replayed score. It is not corrected down to 270, and the whole run is
// refused.
TEST_F(ServerRuns, AClaimOffByOneIsRefusedWithTheReplayedScoreAndNothingIsBooked) {
  const Player p = Login("greedy");
  Enrol(p, "PlayerScore");
  const Ticket t = Start(p);
  script.score = 270;
  Submit(p, t, {{"score", 271}}, Text(EncodeRunRecord(Record(t))));
  EXPECT_EQ(Outcome(p, t), json({{"state", "refused"}, {"reason", "the replay scored 270, not 271"}}));
  EXPECT_TRUE(Board(p, "PlayerScore").empty());
}

TEST_F(ServerRuns, AnUnenrolledPlayersVerifiedScoreChangesNoBoard) {
  const Player p = Login("free");
  const Ticket t = Start(p);
  Submit(p, t, {{"score", 270}}, Text(EncodeRunRecord(Record(t))));
  // The exact comparison also shows that an unenrolled player's answer has no "rank".
  EXPECT_EQ(Outcome(p, t), json({{"state", "verified"}, {"score", 270}}));
  for (const char* s : {"Daily", "PlayerScore", "Monthly"}) EXPECT_TRUE(Board(p, s).empty()) << s;
}

TEST_F(ServerRuns, ALevelWinBooksItsTokenPointOnceAfterTheReplay) {
  const Player p = Login("winner");
  const std::string before = Zorit(p);
  const Ticket t = Start(p, "level", 4);
  // Set before the submission, since a worker may take the job at once. Holding the replay gives
  // the test time to read the balance while the run is still unconfirmed.
  script.hold = true;
  script.coins = 120;
  const std::string record = Text(EncodeRunRecord(Record(t, RunKind::Level, 4)));
  EXPECT_EQ(Submit(p, t, {{"coins", 120}}, record)["state"], "checking");
  EXPECT_EQ(Zorit(p), before);  // nothing before the replay has confirmed it
  script.hold = false;
  EXPECT_EQ(Outcome(p, t)["state"], "verified");
  const std::string after = Zorit(p);
  EXPECT_NE(after, before);
  // The same call again (its answer was lost) gets the first answer; another call is refused. Nothing more.
  EXPECT_EQ(Submit(p, t, {{"coins", 120}}, record)["state"], "checking");
  // The same ticket and record under a new callId is a second submission, and the ticket is
  // already spent.
  EXPECT_EQ(Submit(p, t, {{"coins", 120}}, record, "call-2")["reason"], "ticket used");
  EXPECT_EQ(Zorit(p), after);
}

TEST_F(ServerRuns, ForgeriesAreRefusedWithTheirReasonAndBookNothing) {
  const Player p = Login("forger");
  Enrol(p, "PlayerScore");
  const Player other = Login("victim");
  // One honest run gives the boards and the balance something to lose and supplies the spent
  // ticket for a case below.
  const Ticket used = Start(p);
  Submit(p, used, {{"score", 270}}, Text(EncodeRunRecord(Record(used))));
  ASSERT_EQ(Outcome(p, used)["state"], "verified");
  const json boardBefore = Board(p, "PlayerScore");
  const std::string zoritBefore = Zorit(p);

  // The tickets are made inside the loop and not in the table, because their age and the server's
  // clock matter when a case runs.
  struct Case {
    const char* name;
    std::function<std::pair<Ticket, std::string>()> make;  // the ticket used and the record's text
    const char* reason;
  };
  // Starts from a matching record and lets the case change it, so the named change is the reason
  // for the refusal.
  auto fresh = [&](auto change) {
    const Ticket t = Start(p);
    RunRecord r = Record(t);
    change(r);
    return std::pair{t, Text(EncodeRunRecord(r))};
  };
  const Case cases[] = {
      {"another player's ticket",
       [&] {
         const Ticket t = Start(other);
         return std::pair{t, Text(EncodeRunRecord(Record(t)))};
       },
       "another player's ticket"},
      {"a ticket used twice",
       [&] {
         return std::pair{used, Text(EncodeRunRecord(Record(used)))};
       },
       "ticket used"},
      {"another build", [&] { return fresh([](RunRecord& r) { r.buildId = "build-2"; }); },
       "record from another build"},
      {"another seed", [&] { return fresh([](RunRecord& r) { r.seed ^= 1; }); }, "record of another seed"},
      {"another ticket's record",
       [&] {
         // The second ticket is for a level because asking again for an endless run would return
         // the same open ticket, and nothing would differ.
         const Ticket t = Start(p);
         return std::pair{t, Text(EncodeRunRecord(Record(Start(p, "level", 3))))};
       },
       "record of another ticket"},
      {"record truncated",
       [&] {
         auto [t, text] = fresh([](RunRecord&) {});
         const Ticket tt = t;
         std::string bytes = EncodeRunRecord(Record(tt));
         // The byte is cut before the Base64 encoding, so the text itself stays well formed and
         // the fault is found in the record. Only the ticket from fresh is used here.
         return std::pair{tt, Text(bytes.substr(0, bytes.size() - 1))};
       },
       "record truncated"},
      {"oversized",
       [&] {
         return fresh([](RunRecord& r) {
           r.runs.clear();
           // Each one-frame run has another pointerX, so no two neighbours are alike; together
           // they exceed the 4096 bytes set in Options.
           for (int16_t x = 0; x < 2000; ++x)
             r.runs.push_back({1, InputSample{.pointerX = x, .screenW = 1080, .screenH = 1920}});
         });
       },
       "record too large"},
      {"empty",
       [&] {
         return std::pair{Start(p), std::string()};
       },
       "empty record"},
      {"expired",
       [&] {
         const Ticket t = Start(p);
         // Two hours is a ticket's whole life. The clock stays shifted for everything after this
         // case.
         server_->ShiftClock(2 * 3600);
         return std::pair{t, Text(EncodeRunRecord(Record(t)))};
       },
       "ticket expired"},
  };
  int call = 10;
  for (const Case& c : cases) {
    auto [ticket, text] = c.make();
    // Each case has its own callId; a repeated one would bring back an earlier case's answer.
    const json answer = Submit(p, ticket, {{"score", 999}}, text, "call-" + std::to_string(++call));
    // The refusal is in the answer to the submission itself, so there is no need to wait for an
    // outcome.
    EXPECT_EQ(answer, json({{"state", "refused"}, {"reason", c.reason}})) << c.name;
  }
  EXPECT_EQ(Board(p, "PlayerScore"), boardBefore);
  EXPECT_EQ(Zorit(p), zoritBefore);
  EXPECT_EQ(script.replays, 1);  // none of them reached a verifier
}

TEST_F(ServerRuns, AJobPastItsTimeLimitIsRefusedAndItsVerifierReplaced) {
  const Player p = Login("slow");
  const Ticket t = Start(p);
  // Longer than the job limit of 2000 ms, so the verifier reports a timeout.
  script.sleepMs = 3000;
  Submit(p, t, {{"score", 270}}, Text(EncodeRunRecord(Record(t))));
  EXPECT_EQ(Outcome(p, t), json({{"state", "refused"}, {"reason", "the replay took too long"}}));
  EXPECT_EQ(script.made, 3);  // two workers, one replaced
}

TEST_F(ServerRuns, TicketsAndResultsBelongToTheirPlayer) {
  const Player p = Login("owner");
  const Player q = Login("snoop");
  const Ticket t = Start(p);
  // For a stranger the ticket is an invalid parameter, and the reply tells nothing of its state.
  EXPECT_EQ(ErrorOf(Cloud(q, "getRunResult", {{"ticket", t.id}})), "InvalidParams");
  EXPECT_EQ(ErrorOf(Cloud(p, "startRun", {{"kind", "race"}, {"buildId", "b"}})), "InvalidParams");
  // A ticket with nothing submitted yet is "open"; it becomes "checking" only with a submission.
  EXPECT_EQ(Result(p, "getRunResult", {{"ticket", t.id}})["data"]["state"], "open");
}

// Asking again never rolls another seed: the open ticket of the same kind and level comes back until it
// is used, expires or is past half its life; a player holds a bounded number of open tickets.
TEST_F(ServerRuns, AskingAgainAnswersTheOpenTicketUntilItIsUsed) {
  const Player p = Login("shopper");
  const Player q = Login("neighbour");
  const Ticket endless = Start(p);
  const Ticket level = Start(p, "level", 0);
  struct Case {
    const char* name;
    std::function<Ticket()> ask;
    bool same;  // the same ticket as `endless` comes back
  };
  // The cases run in order. The level is ignored for endless runs, so asking with level 7 still
  // returns the first ticket, and the last case leaves the clock two seconds short of the ticket's
  // half life.
  const Case cases[] = {
      {"asked again", [&] { return Start(p); }, true},
      {"a level other than the endless one's", [&] { return Start(p, "endless", 7); }, true},
      {"another kind", [&] { return Start(p, "level", 0); }, false},
      {"another player", [&] { return Start(q); }, false},
      {"just before half its life",
       [&] {
         server_->ShiftClock(3600 - 2);
         return Start(p);
       },
       true},
  };
  for (const Case& c : cases) {
    const Ticket t = c.ask();
    EXPECT_EQ(t.id == endless.id && t.seed == endless.seed, c.same) << c.name;
  }
  EXPECT_EQ(Start(p, "level", 0).id, level.id);
  // "renewIn" counts the seconds to the half life: 3600 - 3598 = 2.
  EXPECT_EQ(Result(p, "startRun", {{"kind", "endless"}, {"buildId", "build-1"}})["data"]["renewIn"], 2);

  // Past half its life the ticket is replaced, and the old one can no longer be submitted.
  server_->ShiftClock(2);
  const Ticket renewed = Start(p);
  EXPECT_NE(renewed.id, endless.id);
  // Replacing a ticket closes the old one, so a player cannot keep both seeds and hand in the
  // better run.
  EXPECT_EQ(Submit(p, endless, {{"score", 270}}, Text(EncodeRunRecord(Record(endless))), "call-2")["reason"],
            "ticket replaced");
  // Used: the next ask is a new ticket.
  ASSERT_EQ(Submit(p, renewed, {{"score", 270}}, Text(EncodeRunRecord(Record(renewed))), "call-3")["state"],
            "checking");
  const Ticket next = Start(p);
  EXPECT_NE(next.id, renewed.id);
  EXPECT_EQ(Start(p).id, next.id);
  // Expired: a new one.
  server_->ShiftClock(2 * 3600);
  EXPECT_NE(Start(p).id, next.id);
}

// Eight levels give eight open tickets, which is the limit, so the ask for level 9 fails.
TEST_F(ServerRuns, APlayerHoldsABoundedNumberOfOpenTickets) {
  const Player p = Login("hoarder");
  const Ticket first = Start(p, "level", 1);
  for (int level = 2; level <= 8; ++level) Start(p, "level", level);
  EXPECT_EQ(ErrorOf(Cloud(p, "startRun", {{"kind", "level"}, {"level", 9}, {"buildId", "build-1"}})),
            "OverLimit");
  EXPECT_EQ(Start(p, "level", 1).id, first.id);  // an open one is still answered
  // One used makes room again.
  ASSERT_EQ(
      Submit(p, first, {{"coins", 0}}, Text(EncodeRunRecord(Record(first, RunKind::Level, 1))))["state"],
      "checking");
  // The submission alone frees the place: the test does not wait for the replay's verdict.
  EXPECT_EQ(Result(p, "startRun", {{"kind", "level"}, {"level", 9}, {"buildId", "build-1"}})["success"],
            true);
}

// Jobs are rows of the store: a job queued while no verifier runs is worked after a restart.
class ServerRunRestart : public ServerRuns {
 protected:
  // Takes over the parent's options, but with a database file that a second server can open. It
  // reads dir, so it must run after the fixture is constructed.
  TitleServerOptions Options() override {
    TitleServerOptions o = ServerRuns::Options();
    o.dbPath = (dir / "title.sqlite3").string();
    o.runVerifierFactory = nullptr;  // the first server has no verifier: its jobs wait
    return o;
  }
  test::TempDir dir{"wrigglo_run_queue"};
};

TEST_F(ServerRunRestart, QueuedJobsSurviveARestart) {
  const Player p = Login("patient");
  const Ticket t = Start(p);
  ASSERT_EQ(Submit(p, t, {{"score", 270}}, Text(EncodeRunRecord(Record(t))))["state"], "checking");
  // The first server is stopped explicitly because the assignment below builds the new one before
  // it destroys the old one.
  server_->Stop();
  // The qualified call skips this fixture's override and so brings the verifier factory back.
  TitleServerOptions o = ServerRuns::Options();
  o.dbPath = (dir / "title.sqlite3").string();
  server_ = std::make_unique<TitleServer>(o);
  ASSERT_TRUE(server_->Start());
  // The new server may listen on another port, so the client is rebuilt as well.
  http_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  // The player logged in on the first server, so this call also relies on the login outliving the
  // restart.
  EXPECT_EQ(Outcome(p, t), json({{"state", "verified"}, {"score", 270}}));
}

}  // namespace
}  // namespace wr::server::testing
