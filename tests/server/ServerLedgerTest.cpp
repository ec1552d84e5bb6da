// The title's ledger: what each cloud script books, and balances that equal their sums under racing clients.
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/ServerFixture.h"
#include "tests/support/TempDir.h"

namespace wr::server::testing {
namespace {

// One ledger entry as the test expects it.
struct Booked {
  // Players get a new id in each case, so entries are compared by role.
  std::string player;  // "me" or "friend"
  // The ledger's own codes: "PT" for points, "ZR" for Zorit, "SR" for sats.
  std::string currency;
  // Signed: a credit is positive, a debit negative. Zorit is counted in hundredths, so 5 Zorit is
  // 500.
  int64_t amount;
  // The name the entry is booked under. It is mostly the script that was called, but the friend's
  // side of "RedeemReferral" is booked as "referralReward".
  std::string function;
  // Compares all four fields, which lets whole vectors be compared, including the order of their
  // entries.
  bool operator==(const Booked&) const = default;
};

class ServerLedger : public ServerFixture {
 protected:
  // No dbPath is set, so the store is in memory.
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.maxZoritGrantPerDay = 1000;
    o.wheelSeed = 7;
    return o;
  }
  // Every entry of the player, oldest first, read page by page.
  std::vector<json> Entries(const Player& p) {
    std::vector<json> all;
    for (int page = 0;; ++page) {
      // The page size is small on purpose of the loop: cases with more entries than three cross a
      // page border. Nothing may book for this player while the pages are read, or the entries
      // would shift between them.
      const json data = Result(p, "getLedger", {{"page", page}, {"pageSize", 3}})["data"];
      // Pages run from newest to oldest, so putting each entry at the front turns the order round.
      // With amounts 1 to 5, the pages 5, 4, 3 and 2, 1 become 1, 2, 3, 4, 5.
      for (const json& e : data["entries"]) all.insert(all.begin(), e);
      if (!data["hasMore"].get<bool>()) break;
    }
    return all;
  }
  void Zorit(const Player& p, int score) {
    // One unit of score is one Zorit, booked as 100. A fatal assertion here ends only this helper,
    // not the test that called it.
    ASSERT_EQ(Result(p, "addZorit", {{"score", score}, {"timestamp", 0}})["success"], true);
  }
};

TEST_F(ServerLedger, EachCloudScriptBooksItsEntriesAndNothingElse) {
  struct Case {
    const char* name;
    // Prepares the balances, and may be null. Its entries are counted before the call and left out
    // of the comparison.
    std::function<void(const Player& me, const Player& other)> before;
    // Its return value is not looked at; the case is judged by the ledger alone.
    std::function<json(const Player& me, const Player& other)> call;
    // What the call itself must add: first the entries of "me", then those of "friend", each
    // oldest first.
    std::vector<Booked> booked;
  };
  const std::vector<Case> cases = {
      {"addPoint",
       nullptr,
       [&](auto& me, auto&) {
         return Result(me, "addPoint", {{"amount", 30}});
       },
       {{"me", "PT", 30, "addPoint"}}},
      {"subtractPoint",
       [&](auto& me, auto&) { GrantPoints(me, 30); },
       [&](auto& me, auto&) {
         return Result(me, "subtractPoint", {{"amount", 12}});
       },
       {{"me", "PT", -12, "subtractPoint"}}},
      {"withdraw",
       [&](auto& me, auto&) {
         GrantPoints(me, 30);
         LinkPaymentAccount(me);
       },
       [&](auto& me, auto&) {
         // One withdrawal is two entries, points out and sats in, at one sat for a point.
         return Result(me, "withdraw", {{"amount", 20}});
       },
       {{"me", "PT", -20, "withdraw"}, {"me", "SR", 20, "withdraw"}}},
      {"setsatRedeemed",
       [&](auto& me, auto&) {
         GrantPoints(me, 30);
         LinkPaymentAccount(me);
         Result(me, "withdraw", {{"amount", 20}});
         // Moves the server a day past the withdrawal, so the 20 sats are cleared on a later day
         // than they were booked. The call takes no amount and books the whole sats balance out.
         server_->ShiftClock(86400);
       },
       [&](auto& me, auto&) { return Result(me, "setsatRedeemed"); },
       {{"me", "SR", -20, "setsatRedeemed"}}},
      {"addZorit",
       nullptr,
       [&](auto& me, auto&) {
         return Result(me, "addZorit", {{"score", 5}, {"timestamp", 0}});
       },
       {{"me", "ZR", 500, "addZorit"}}},
      {"addZorit booking a withdrawal",
       [&](auto& me, auto&) { Zorit(me, 5); },
       [&](auto& me, auto&) {
         // A negative score takes Zorit away under the same function name: -2 is booked as -200,
         // out of the 500 granted before.
         return Result(me, "addZorit", {{"score", -2}, {"timestamp", 0}});
       },
       {{"me", "ZR", -200, "addZorit"}}},
      {"withdrawZorit",
       [&](auto& me, auto&) { Zorit(me, 5); },
       [&](auto& me, auto&) {
         // The fraction must survive the change to hundredths: 1.25 Zorit is booked as exactly
         // -125.
         return Result(me, "withdrawZorit",
                       {{"address", "0x" + std::string(40, 'a')},
                        {"amountInZorit", 1.25},
                        {"symbol", "ZORIT"},
                        {"market", "ethereum"},
                        {"timestamp", 0}});
       },
       {{"me", "ZR", -125, "withdrawZorit"}}},
      {"subtractZoritForTournament",
       [&](auto& me, auto&) { Zorit(me, 10); },
       [&](auto& me, auto&) {
         // The fee of 10 uses up the 10 Zorit granted before, so the entry must also work when it
         // leaves a balance of zero.
         return Result(me, "subtractZoritForTournament",
                       {{"amount", 10}, {"isTournamentFee", true}, {"leaderBoard", "Daily"}});
       },
       {{"me", "ZR", -1000, "subtractZoritForTournament"}}},
      {"RedeemReferral",
       nullptr,
       [&](auto& me, auto& other) {
         // Both sides are paid by one call, which is why the ledgers of both players are read.
         return Result(me, "RedeemReferral", {{"referralCode", other.id}});
       },
       {{"me", "PT", 50, "RedeemReferral"}, {"friend", "PT", 50, "referralReward"}}},
      {"grantShareReward",
       nullptr,
       [&](auto& me, auto&) {
         return Result(me, "grantShareReward", {{"url", "https://wrigglo.games/follow"}});
       },
       {{"me", "PT", 10, "grantShareReward"}}},
      // Refusals book nothing, whether answered or thrown.
      {"subtractPoint beyond the balance",
       nullptr,
       [&](auto& me, auto&) {
         // This refusal is thrown, so the whole reply is taken: it has an "Error" in place of a
         // script result.
         return Cloud(me, "subtractPoint", {{"amount", 1}}).body;
       },
       {}},
      {"withdraw beyond the points",
       [&](auto& me, auto&) {
         GrantPoints(me, 5);
         LinkPaymentAccount(me);
       },
       [&](auto& me, auto&) {
         // One more than the 5 points held. Neither half of the pair may be booked, so no sats
         // appear without points leaving.
         return Result(me, "withdraw", {{"amount", 6}});
       },
       {}},
      {"a second share reward",
       [&](auto& me, auto&) {
         Result(me, "grantShareReward", {{"url", "https://wrigglo.games/follow"}});
       },
       [&](auto& me, auto&) {
         return Result(me, "grantShareReward", {{"url", "https://wrigglo.games/follow"}});
       },
       {}},
      {"the same call id again",
       [&](auto& me, auto&) {
         Result(me, "addPoint", {{"amount", 4}, {"callId", "once"}});
       },
       [&](auto& me, auto&) {
         // The first call, made in the preparation, has booked its 4 points already; the same call
         // id must not book them again.
         return Result(me, "addPoint", {{"amount", 4}, {"callId", "once"}});
       },
       {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_->ResetControls();
    // All cases share one server, so each gets two new players, whose balances start at zero and
    // whose one-time rewards are still unused.
    const Player me = Login("me-" + std::to_string(n)), other = Login("friend-" + std::to_string(n));
    ++n;
    if (c.before) c.before(me, other);
    // Counted after the preparation and before the call, so that everything past these positions
    // was booked by the call.
    const size_t mine = Entries(me).size(), theirs = Entries(other).size();
    c.call(me, other);
    std::vector<Booked> booked;
    for (const auto& [who, player, skip] :
         {std::tuple{"me", me, mine}, std::tuple{"friend", other, theirs}}) {
      // The whole history is read and not only the new part, because the running balances below
      // have to start from the first entry.
      const std::vector<json> all = Entries(player);
      for (size_t i = skip; i < all.size(); ++i)
        booked.push_back({who, all[i]["currency"], all[i]["amount"], all[i]["function"]});
      // Each entry's balance is the one before plus its amount, and the last one is the balance.
      std::map<std::string, int64_t> running;
      for (const json& e : all) {
        // A currency not seen before starts at zero. Entries of 30 and -20 must show balances of
        // 30 and then 10.
        running[e["currency"]] += e["amount"].get<int64_t>();
        EXPECT_EQ(e["balanceAfter"].get<int64_t>(), running[e["currency"]]) << e.dump();
        // Several cases send a timestamp of 0, so this also shows that an entry's time does not
        // come from the caller.
        EXPECT_GE(e["serverTime"].get<int64_t>(), 1700000000);
      }
      // getPoints answers with a string and getZorit with a number in whole Zorit, hence the text
      // here and the division by 100 below.
      EXPECT_EQ(std::to_string(running["PT"]), Result(player, "getPoints")["data"].get<std::string>());
      EXPECT_DOUBLE_EQ(static_cast<double>(running["ZR"]) / 100.0,
                       Result(player, "getZorit")["data"].get<double>());
    }
    // An entry that is missing, extra or out of order fails here; for the refusals the list must
    // be empty.
    EXPECT_EQ(booked, c.booked);
  }
}

TEST_F(ServerLedger, PagesAreNewestFirstAndBounded) {
  const Player me = Login("me");
  // The amounts differ, so each one tells its entry's place: page 0 of size 2 holds 5 and 4, and
  // page 2 holds only 1.
  for (int i = 1; i <= 5; ++i) Result(me, "addPoint", {{"amount", i}});
  const json first = Result(me, "getLedger", {{"page", 0}, {"pageSize", 2}})["data"];
  ASSERT_EQ(first["entries"].size(), 2u);
  EXPECT_EQ(first["entries"][0]["amount"], 5);
  EXPECT_EQ(first["entries"][1]["amount"], 4);
  EXPECT_TRUE(first["hasMore"].get<bool>());
  const json last = Result(me, "getLedger", {{"page", 2}, {"pageSize", 2}})["data"];
  ASSERT_EQ(last["entries"].size(), 1u);
  EXPECT_FALSE(last["hasMore"].get<bool>());
  EXPECT_TRUE(Result(Login("other"), "getLedger")["data"]["entries"].empty()) << "only the caller's own";
  // Page sizes just outside the limits of 1 and 100, a negative page, and a page number sent as a
  // string.
  for (const json& bad :
       {json{{"pageSize", 0}}, json{{"pageSize", 101}}, json{{"page", -1}}, json{{"page", "1"}}})
    EXPECT_EQ(ErrorOf(Cloud(me, "getLedger", bad)), "InvalidParams") << bad.dump();
}

// The title's own grants are refused to a client unless the title allows client grants.
class ServerNoClientGrants : public ServerFixture {
 protected:
  // SetUp then leaves allowClientGrants as the options have it, so the test below also pins down
  // the default.
  bool ClientGrants() override { return false; }
};

TEST_F(ServerNoClientGrants, AddPointIsRefusedByDefaultAndBooksNothing) {
  const Player me = Login("me");
  const Reply r = Cloud(me, "addPoint", {{"amount", 10}});
  EXPECT_EQ(ErrorOf(r), "NotAuthorized");
  EXPECT_NE(r.body.dump().find("addPoint is not available to game clients"), std::string::npos)
      << r.body.dump();
  EXPECT_EQ(Result(me, "getPoints")["data"], "0");
  EXPECT_TRUE(Result(me, "getLedger")["data"]["entries"].empty());
  // The title's own rewards still pay.
  EXPECT_EQ(Result(me, "grantShareReward", {{"url", "https://wrigglo.games/follow"}})["success"], true);
  EXPECT_EQ(Result(me, "getPoints")["data"], "10");
}

TEST_F(ServerLedger, UpdateHighScoreLeavesEveryTournamentBoardUntouched) {
  const Player me = Login("me");
  // Pays for the "Daily" entry below, so an empty board later on is not just the result of a
  // missing entry.
  Zorit(me, 10);
  ASSERT_EQ(Result(me, "subtractZoritForTournament",
                   {{"amount", 10}, {"isTournamentFee", true}, {"leaderBoard", "Daily"}})["success"],
            true);
  // The high score is accepted and echoed as a string, yet the loop below must find no trace of it
  // on the boards.
  EXPECT_EQ(Result(me, "UpdateHighScore", {{"amount", 999999}})["data"], "999999");
  for (const char* board : {"Daily", "PlayerScore", "Monthly"}) {
    const Reply top = Call("GetLeaderboard", {{"StatisticName", board}, {"StartPosition", 0}}, me.ticket);
    EXPECT_TRUE(top.body["data"]["Leaderboard"].empty()) << board;
  }
  EXPECT_EQ(ErrorOf(Call("UpdatePlayerStatistics",
                         {{"Statistics", {{{"StatisticName", "Daily"}, {"Value", 5}}}}}, me.ticket)),
            "InvalidParams")
      << "nor does it open room for the client's own post";
  // A verified score reaches the board the player entered, and only that one.
  ASSERT_EQ(Control("score", {{"playerId", me.id}, {"score", 420}}).body["boards"], 1);
  const Reply daily = Call("GetLeaderboard", {{"StatisticName", "Daily"}, {"StartPosition", 0}}, me.ticket);
  ASSERT_EQ(daily.body["data"]["Leaderboard"].size(), 1u);
  EXPECT_EQ(daily.body["data"]["Leaderboard"][0]["StatValue"], 420);
  const Reply monthly =
      Call("GetLeaderboard", {{"StatisticName", "Monthly"}, {"StartPosition", 0}}, me.ticket);
  EXPECT_TRUE(monthly.body["data"]["Leaderboard"].empty());
}

// 32 clients race grants, spends and withdrawals (some sent twice with one call id) over loopback, on an
// in-memory and on a file store: every accepted call is one set of entries, none is lost or doubled, and
// every balance is the sum of its entries, also for the store opened again.
class ServerLedgerRace : public ServerFixture, public ::testing::WithParamInterface<bool> {
 protected:
  TitleServerOptions Options() override {
    TitleServerOptions o;
    // The parameter chooses the store: true for a file, false for memory.
    if (GetParam()) o.dbPath = (dir_ / "title.sqlite3").string();
    // The limits are set far above what the race can reach, about 470 points granted and 180 sats
    // withdrawn per player. A call refused by a daily limit would upset the counts.
    o.maxPointGrantPerDay = 1000000;
    o.dailyRedemptionCap = 1000000;
    return o;
  }
  test::TempDir dir_{"wrigglo-ledger-race"};
};

TEST_P(ServerLedgerRace, BalancesEqualTheirSumsWithNoEntryLostOrDoubled) {
  // 8 players with 4 clients each make 32 threads, and each player sees 4 × 15 = 60 rounds.
  constexpr int kPlayers = 8, kClientsPerPlayer = 4, kRounds = 15;
  std::vector<Player> players;
  for (int i = 0; i < kPlayers; ++i) {
    players.push_back(Login("racer-" + std::to_string(i)));
    LinkPaymentAccount(players.back());
    GrantPoints(players.back(), 50);
  }
  struct Tally {
    // Atomic because the four clients of a player add to the same tally at once. The failures also
    // count balances that do not read as a plain number.
    std::atomic<int> grants{0}, spends{0}, withdrawals{0}, failures{0};
  };
  // Built at its full size, since atomics can be neither copied nor moved and the vector could not
  // grow later.
  std::vector<Tally> tallies(kPlayers);
  std::vector<std::thread> clients;
  for (int c = 0; c < kPlayers * kClientsPerPlayer; ++c) {
    // c is copied because the loop goes on changing it. The rest is held by reference and outlives
    // the threads, which are joined below.
    clients.emplace_back([&, c] {
      // Clients 0, 8, 16 and 24 all play for player 0, so every balance is contested.
      const int who = c % kPlayers;
      Tally& tally = tallies[who];
      // Each thread has its own client, so the requests really run side by side and do not queue
      // on one connection.
      httplib::Client http(server_->baseUrl());
      http.set_read_timeout(20, 0);
      const httplib::Headers headers{{"X-Authorization", players[who].ticket}};
      auto call = [&](const std::string& function, int amount, const std::string& callId) {
        const json body = {{"FunctionName", function},
                           {"FunctionParameter", {{"amount", amount}, {"callId", callId}}}};
        auto r = http.Post("/Client/ExecuteCloudScript", headers, body.dump(), "application/json");
        // Only a lost connection or another status is a failure. A script's refusal comes with
        // status 200 and is left to the caller to judge.
        if (!r || r->status != 200) {
          ++tally.failures;
          return json();
        }
        return json::parse(r->body)["data"];
      };
      // A read beside the writes (on a reader connection) sees a whole committed balance.
      auto read = [&] {
        const json body = {{"FunctionName", "getPoints"}};
        auto r = http.Post("/Client/ExecuteCloudScript", headers, body.dump(), "application/json");
        if (!r || r->status != 200) return ++tally.failures, void();
        const std::string points = json::parse(r->body)["data"]["FunctionResult"].value("data", "");
        // Digits only, so a negative balance is caught as well.
        if (points.empty() || points.find_first_not_of("0123456789") != std::string::npos) ++tally.failures;
      };
      for (int i = 0; i < kRounds; ++i) {
        // Unique to the client and the round, with a letter added for each kind of call, so only
        // the deliberate repeat shares an id.
        const std::string id = std::to_string(c) + "-" + std::to_string(i);
        read();
        // A grant, sent twice under one id (an answer lost and the call sent again).
        call("addPoint", 7, "g" + id);
        // Only the second answer is counted: the repeat must report success although it books
        // nothing new.
        if (call("addPoint", 7, "g" + id)["FunctionResult"]["success"] == true) ++tally.grants;
        // A spend that may find the balance short (then it throws and books nothing).
        if (call("subtractPoint", 5, "s" + id)["FunctionResult"]["success"] == true) ++tally.spends;
        const json w = call("withdraw", 3, "w" + id);
        if (w["FunctionResult"]["success"] == true && w["FunctionResult"]["type"] == "withdraw")
          ++tally.withdrawals;
      }
    });
  }
  // The tallies are final only after every client has finished, so nothing is compared before
  // this.
  for (std::thread& t : clients) t.join();

  auto check = [&] {
    for (int i = 0; i < kPlayers; ++i) {
      SCOPED_TRACE(i);
      const Tally& tally = tallies[i];
      EXPECT_EQ(tally.failures.load(), 0);
      // 4 clients × 15 rounds = 60 grants, although 120 requests were sent.
      EXPECT_EQ(tally.grants.load(), kClientsPerPlayer * kRounds) << "every grant applied once";
      std::map<std::string, int64_t> sums;
      std::map<std::string, int> counts;
      for (int page = 0;; ++page) {
        const json data = Result(players[i], "getLedger", {{"page", page}, {"pageSize", 100}})["data"];
        for (const json& e : data["entries"]) {
          sums[e["currency"]] += e["amount"].get<int64_t>();
          ++counts[e["function"]];
        }
        if (!data["hasMore"].get<bool>()) break;
      }
      EXPECT_EQ(counts["addPoint"], 1 + tally.grants.load());  // the 50 granted first is one entry
      EXPECT_EQ(counts["subtractPoint"], tally.spends.load());
      // Each withdrawal books a points entry and a sats entry under the same name.
      EXPECT_EQ(counts["withdraw"], 2 * tally.withdrawals.load());
      // Worked out from the answers the clients got, since timing decides which spends go through.
      // A player receives 50 + 420 = 470 points, while all spends and withdrawals together would
      // take 300 + 180 = 480, so at least one has to be refused.
      const int64_t points = 50 + 7 * tally.grants - 5 * tally.spends - 3 * tally.withdrawals;
      EXPECT_EQ(sums["PT"], points);
      EXPECT_EQ(Result(players[i], "getPoints")["data"], std::to_string(points));
      EXPECT_EQ(sums["SR"], 3 * tally.withdrawals);
      EXPECT_EQ(Result(players[i], "getsatRedeemed")["data"], std::to_string(3 * tally.withdrawals));
    }
  };
  check();
  if (GetParam()) {
    // The store opens again: its start-up check finds every sum in order.
    server_->Stop();
    ASSERT_TRUE(server_->Start());
    // The port may differ after the restart, so the client is made anew. The players keep their
    // old tickets, so the second check also needs the sessions to outlive the restart.
    http_ = std::make_unique<httplib::Client>(server_->baseUrl());
    check();
  }
}

// Runs the race once for each store and names the runs "Memory" and "File" in the test output.
INSTANTIATE_TEST_SUITE_P(Stores, ServerLedgerRace, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

}  // namespace
}  // namespace wr::server::testing
