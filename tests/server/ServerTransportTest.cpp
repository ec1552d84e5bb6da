// The title server's transport on real loopback sockets: kept-alive connections that idle, clients that
// send slowly, the connection cap, pipelined and malformed requests; and the file-backed store's
// readers and checkpoints.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "server/ServerClock.h"
#include "server/SessionCache.h"
#include "server/SqlStatement.h"
#include "server/TitleDatabase.h"
#include "tests/server/RawClient.h"
#include "tests/server/ServerFixture.h"

namespace wr::server::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Four workers face 32 or 64 open connections in the tests that time requests. If a waiting
// connection occupied a worker, four of them would use up the pool and those requests would miss
// their one-second limit, so workerThreads has to stay well below the connection counts.
class ServerTransport : public ServerFixture {
 protected:
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.workerThreads = 4;  // far fewer than the connections below
    return o;
  }
};

TEST_F(ServerTransport, SixtyFourIdleKeptAliveConnectionsNeverHoldUpARequest) {
  constexpr int kClients = 64;
  std::vector<std::unique_ptr<httplib::Client>> clients;
  for (int i = 0; i < kClients; ++i) {
    auto c = std::make_unique<httplib::Client>(server_->baseUrl());
    c->set_keep_alive(true);
    // The timeout is far above the one-second limit checked below, so a stalled connection ends as
    // a reported failure instead of hanging the test.
    c->set_read_timeout(10, 0);
    auto r = c->Get("/generate_204");  // opens the connection, which then sits idle
    ASSERT_TRUE(r && r->status == 204) << "client " << i;
    clients.push_back(std::move(c));
  }
  // Each idle connection is still open; every one asks again at once and is answered at once.
  std::vector<std::future<double>> answers;
  for (auto& c : clients) {
    // std::launch::async gives each request a thread of its own. A deferred task would run only
    // inside get(), one after another, and the 64 requests would never compete for the workers.
    // The captured references stay valid because the vector no longer grows.
    answers.push_back(std::async(std::launch::async, [&c] {
      const auto start = Clock::now();
      auto r = c->Get("/generate_204");
      // -1 marks a request that failed or had the wrong status, so the checks below can tell a
      // failure from a slow answer.
      return r && r->status == 204 ? std::chrono::duration<double>(Clock::now() - start).count() : -1.0;
    }));
  }
  for (int i = 0; i < kClients; ++i) {
    const double seconds = answers[i].get();
    EXPECT_GE(seconds, 0) << "client " << i << " failed";
    EXPECT_LT(seconds, 1.0) << "client " << i;
  }
}

TEST_F(ServerTransport, SlowClientsLeaveOthersAnsweredWithinASecond) {
  // 32 clients trickle a request head at one byte every 5 s.
  constexpr int kSlow = 32;
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < kSlow; ++i) {
    slow.push_back(std::make_unique<RawClient>(server_->port()));
    ASSERT_TRUE(slow.back()->connected());
  }
  const std::string head = "POST /Client/LoginWithCustomID HTTP/1.1\r\n";
  const Player player = Login("device-1");
  const auto end = Clock::now() + 6s;
  size_t sent = 0;
  auto nextByte = Clock::now();
  int answered = 0;
  while (Clock::now() < end) {
    if (Clock::now() >= nextByte) {
      for (auto& s : slow) s->Send(head.substr(sent, 1));
      ++sent;
      // The schedule advances from the previous due time, not from now, so delays in the loop do
      // not shift it. Bytes go out at 0 s and 5 s, and the next would be due at 10 s, past the 6 s
      // window, which is why exactly two are sent.
      nextByte += 5s;
    }
    const auto start = Clock::now();
    const json result = Result(player, "getPoints");
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(result["data"], "0");
    EXPECT_LT(seconds, 1.0);
    ++answered;
    std::this_thread::sleep_for(100ms);
  }
  // Each round sleeps 100 ms, so 6 s allow about 60 rounds. More than 20 means that a round took
  // under 300 ms on average, which catches a general slowdown that stays below the limit for
  // single requests.
  EXPECT_GT(answered, 20);
  EXPECT_EQ(sent, 2u);
}

// Both limits are set low so that a test reaches them quickly: four sockets fill the server, and
// an unfinished request runs out of time after 400 ms.
class ServerTransportLimits : public ServerFixture {
 protected:
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.maxConnections = 4;
    o.requestDeadlineMs = 400;
    return o;
  }
};

TEST_F(ServerTransportLimits, ARequestThatDoesNotArriveInTimeIsCutOff) {
  RawClient slow(server_->port());
  // The empty line that ends a request head is left out, so the server has to keep waiting for
  // more.
  ASSERT_TRUE(slow.Send("GET /generate_204 HTTP/1.1\r\nHost: x\r\n"));  // never finished
  const auto start = Clock::now();
  const std::string answer = slow.ReadUntilClosed(3000ms);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 408 ")) << answer;
  EXPECT_NE(answer.find("Connection: close"), std::string::npos);
  EXPECT_TRUE(slow.closed());
  // The lower bound is under the 400 ms deadline because the clock here starts after the bytes
  // were sent, when the server may already be counting. The upper one leaves slack for a busy
  // machine, and the read waits up to 3 s so that a late answer is measured rather than missed.
  EXPECT_GT(seconds, 0.3);
  EXPECT_LT(seconds, 1.5);
}

TEST_F(ServerTransportLimits, ConnectionsBeyondTheCapAreRefusedClearly) {
  std::vector<std::unique_ptr<RawClient>> open;
  // The fixture's own client holds no connection yet; four raw ones fill the cap.
  for (int i = 0; i < 4; ++i) {
    open.push_back(std::make_unique<RawClient>(server_->port()));
    ASSERT_TRUE(open.back()->Send("GET /generate_204 HTTP/1.1\r\nHost: x\r\n\r\n"));
    // Waiting for the answer proves that the server has taken this connection in. A successful
    // connect alone only shows that the system has queued it, so the fifth could otherwise arrive
    // before the cap is full.
    ASSERT_TRUE(open.back()->ReadAnswers(1, 2000ms).starts_with("HTTP/1.1 204 "));
  }
  // Nothing is sent on this connection, so the refusal must come from the connection itself and
  // not from a request.
  RawClient extra(server_->port());
  const std::string refusal = extra.ReadUntilClosed(2000ms);
  EXPECT_TRUE(refusal.starts_with("HTTP/1.1 503 ")) << refusal;
  EXPECT_NE(refusal.find("Too many open connections"), std::string::npos);
  EXPECT_TRUE(extra.closed());
  // Once one closes, a new connection is served again.
  open.pop_back();
  bool served = false;
  // The server learns of the closed socket in its own time, so the first attempts may still be
  // refused. Up to 50 attempts with 20 ms pauses allow for that.
  for (int i = 0; i < 50 && !served; ++i) {
    RawClient next(server_->port());
    // Connection: close lets ReadUntilClosed return once the answer is complete instead of waiting
    // out its limit on a kept-alive connection.
    next.Send("GET /generate_204 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    served = next.ReadUntilClosed(1000ms).starts_with("HTTP/1.1 204 ");
    if (!served) std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(served);
}

TEST_F(ServerTransport, PipelinedAndMalformedRequests) {
  {
    RawClient c(server_->port());
    // Both requests go out in one send, so the second can already be waiting while the first is
    // handled.
    ASSERT_TRUE(c.Send(
        "GET /generate_204 HTTP/1.1\r\nHost: x\r\n\r\nGET /timemanager.php HTTP/1.1\r\nHost: x\r\n\r\n"));
    const std::string answers = c.ReadAnswers(2, 2000ms);
    // The two paths answer with different statuses, 204 and 200, so the positions of the status
    // lines show which answer came first.
    const size_t first = answers.find("HTTP/1.1 204 ");
    const size_t second = answers.find("HTTP/1.1 200 ");
    ASSERT_NE(first, std::string::npos) << answers;
    ASSERT_NE(second, std::string::npos) << answers;
    EXPECT_LT(first, second);  // in order
  }
  struct Case {
    std::string request;
    std::string status;
  };
  // Each case must end with the connection closed. The 404 request is well formed and would be
  // kept alive, so it asks for the close itself. The 99999999 case sends no body: the declared
  // length alone must bring the 413. A chunk size is hexadecimal, so 200001 announces 2097153
  // bytes, one more than 2 MiB, and matches the 0x200001 characters that follow.
  const std::vector<Case> cases = {
      {"NOT A REQUEST\r\n\r\n", "400"},
      {"GET /generate_204 HTTP/1.1\r\nHost: x\r\nno colon here\r\n\r\n", "400"},
      {"POST /Client/GetLeaderboard HTTP/1.1\r\nHost: x\r\nContent-Length: 12x\r\n\r\n", "400"},
      {"POST /Client/GetLeaderboard HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\n\r\n", "413"},
      // A chunked body past the largest one the title takes (a run record's size).
      {"POST /Client/GetLeaderboard HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n200001\r\n" +
           std::string(0x200001, 'a') + "\r\n",
       "413"},
      {"GET /" + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", "431"},
      {"GET /generate_204 HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n", "431"},
      {"GET /no/such/path HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "404"},
  };
  for (const Case& c : cases) {
    RawClient client(server_->port());
    // The result is not checked, because the server may answer and close before an oversized
    // request has been sent in full. The answer read next decides the case.
    client.Send(c.request);
    const std::string answer = client.ReadUntilClosed(2000ms);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 " + c.status + " "))
        << c.request.substr(0, 60) << " -> " << answer;
    EXPECT_TRUE(client.closed()) << c.request.substr(0, 60);
  }
  // The server still answers normally.
  EXPECT_EQ(Login("device-after").ticket.empty(), false);
}

// --- The file-backed store ---------------------------------------------------------------------------

class TempFile {
 public:
  // The process id separates test programs running at the same time, and the counter separates
  // stores within one program. Only the name is made here; the file appears when a database opens
  // it.
  TempFile() {
    path_ = (std::filesystem::temp_directory_path() / ("wrigglo-title-test-" + std::to_string(::getpid()) +
                                                       "-" + std::to_string(counter_++) + ".sqlite3"))
                .string();
  }
  ~TempFile() {
    // SQLite's write-ahead log keeps two companion files beside the store. Removing a file that
    // does not exist is no error, so it does not matter which of them are left. Declare a TempFile
    // before the database that uses it, so that the database is destroyed and closed first.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
  }
  const std::string& path() const { return path_; }

 private:
  static inline std::atomic<int> counter_{0};
  std::string path_;
};

TEST(TitleStore, ReadsRunBesideAnOpenWriteAndSeeOnlyCommittedData) {
  TempFile file;
  TitleDatabase db(file.path());
  {
    TitleDatabase::Transaction tx(db);
    db.Query("INSERT INTO counters(name, value) VALUES('a', 1)").Run();
    tx.Commit();
  }
  // These two promises fix the order: `writing` reports that the update has run but is not
  // committed, and `release` holds the commit back until the read has been checked.
  std::promise<void> writing, release;
  std::thread writer([&] {
    TitleDatabase::Transaction tx(db);
    db.Query("UPDATE counters SET value = 2 WHERE name = 'a'").Run();
    writing.set_value();
    release.get_future().wait();
    tx.Commit();
  });
  writing.get_future().wait();
  // The write transaction holds the write lock; a read neither waits for it nor sees its change.
  auto read = std::async(std::launch::async, [&] {
    TitleDatabase::Transaction tx(db, TitleDatabase::Access::Read);
    SqlStatement q = db.Query("SELECT value FROM counters WHERE name = 'a'");
    return q.Step() ? q.Int(0) : -1;
  });
  // The writer commits only after `release` is set further down, so a read that waited for it
  // could not be ready here, however long the limit.
  ASSERT_EQ(read.wait_for(2s), std::future_status::ready);
  EXPECT_EQ(read.get(), 1);
  release.set_value();
  writer.join();
  // A new read transaction takes a new snapshot, so after the writer has been joined it must see 2
  // instead of 1.
  TitleDatabase::Transaction tx(db, TitleDatabase::Access::Read);
  SqlStatement q = db.Query("SELECT value FROM counters WHERE name = 'a'");
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(q.Int(0), 2);
}

TEST(TitleStore, AWriteInsideAReadTransactionIsRefusedAndChangesNothing) {
  TempFile file;
  TitleDatabase db(file.path());
  {
    TitleDatabase::Transaction tx(db, TitleDatabase::Access::Read);
    EXPECT_THROW(db.Query("INSERT INTO counters(name, value) VALUES('b', 1)").Run(), SqlReadOnlyError);
  }
  // The first transaction has ended with its block, so this one looks at the store afresh and
  // would find the row if the refused insert had left it.
  TitleDatabase::Transaction tx(db, TitleDatabase::Access::Read);
  EXPECT_FALSE(db.Query("SELECT value FROM counters WHERE name = 'b'").Step());
}

TEST(TitleStore, BatchedWritesFromManyThreadsApplyExactlyAndAFailedOneLeavesNoTrace) {
  TempFile file;
  TitleDatabase db(file.path());
  // The row has to exist first: an UPDATE that matches no row succeeds without changing anything,
  // and the total would mean nothing.
  db.Write([&] { db.Query("INSERT INTO counters(name, value) VALUES('n', 0)").Run(); });
  constexpr int kThreads = 8, kWrites = 50;
  std::atomic<int> refused{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kWrites; ++i) {
        try {
          db.Write([&] {
            db.Query("UPDATE counters SET value = value + 1 WHERE name = 'n'").Run();
            // The throw comes after the update, so the change has to be undone and not merely
            // skipped. It happens at i = 4, 9, ... 49, which is 10 of the 50 writes in each
            // thread.
            if (i % 5 == 4) throw std::runtime_error("refused after its change");
          });
        } catch (const std::runtime_error&) {
          ++refused;
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  // 8 threads with 10 refusals each give 80. Each exception has to reach the thread that made the
  // write, or this count would fall short.
  EXPECT_EQ(refused, kThreads * kWrites / 5);
  // A write started inside a write is refused (it would wait for itself), and the outer one with it.
  EXPECT_THROW(db.Write([&] {
    // This update runs before the inner write is refused, so the final value also shows whether
    // the outer write was rolled back.
    db.Query("UPDATE counters SET value = value + 1 WHERE name = 'n'").Run();
    db.Write([] {});
  }),
               std::logic_error);
  TitleDatabase::Transaction tx(db, TitleDatabase::Access::Read);
  SqlStatement q = db.Query("SELECT value FROM counters WHERE name = 'n'");
  ASSERT_TRUE(q.Step());
  // 400 writes less the 80 refused leave 320. A refused change that stayed would raise the value,
  // as would the outer write above, and a good write lost along with a failed one would lower it.
  EXPECT_EQ(q.Int(0), kThreads * kWrites * 4 / 5);
}

TEST(TitleStore, TheLogIsCheckpointedOffTheWritersPath) {
  TempFile file;
  TitleDatabase db(file.path());
  // Enough pages for the log to pass the checkpoint size (records of five pages each).
  const int records = TitleDatabase::kCheckpointPages / 5 + 50;
  for (int i = 0; i < records; ++i) {
    db.Write([&] {
      db.Query("INSERT INTO db_records(tag, body, updated) VALUES(?, ?, 0)")
          .Bind("k" + std::to_string(i))
          .Bind(std::string(5 * 4096, 'x'))
          .Run();
    });
  }

  // The checkpoint does not run as part of a write, so the count may still be 0 when the last
  // write returns. It is polled for up to 3 s.
  const auto end = Clock::now() + 3s;
  while (db.checkpoints() == 0 && Clock::now() < end) std::this_thread::sleep_for(20ms);
  EXPECT_GT(db.checkpoints(), 0);
}

class ServerFileStore : public ServerFixture {
 protected:
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.dbPath = file_.path();
    return o;
  }
  // Options() reads this path when SetUp starts the server. GoogleTest calls SetUp after the
  // fixture is constructed, so the member is ready by then.
  TempFile file_;
};

// Tickets the server has checked once are answered from memory; they must still expire on time, on the
// read path and on the write path, and one that a later login has cleared out is unknown.
class ServerShortSessions : public ServerFileStore {
 protected:
  TitleServerOptions Options() override {
    // Starting from the parent's options keeps the store on its file; only the session lifetime
    // changes.
    TitleServerOptions o = ServerFileStore::Options();
    o.sessionLifetimeSeconds = 2;
    return o;
  }
};

TEST_F(ServerShortSessions, ARememberedTicketExpiresOnTime) {
  const Player player = Login("device-1");
  // The time is taken after the login has returned, so it is never earlier than the login itself.
  // Waiting until two seconds past it therefore covers the whole lifetime of the ticket.
  const int64_t loggedIn = ServerClock::RealNowSeconds();
  const json grant = {{"amount", 1}};
  // A write, a read and another write use the ticket on both paths while it is valid, so the
  // refusals below concern a ticket the server has already accepted.
  EXPECT_EQ(Cloud(player, "addPoint", grant).status, 200);
  EXPECT_EQ(Cloud(player, "getPoints").status, 200);
  EXPECT_EQ(Cloud(player, "addPoint", grant).status, 200);
  while (ServerClock::RealNowSeconds() < loggedIn + 2)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The order matters: while the session is still stored the ticket is reported as expired, and
  // once the next login has removed it, the same ticket is reported as invalid. Both pairs check
  // the read path and the write path.
  EXPECT_EQ(ErrorOf(Cloud(player, "addPoint", grant)), "ExpiredAuthToken");
  EXPECT_EQ(ErrorOf(Cloud(player, "getPoints")), "ExpiredAuthToken");
  Login("device-2");  // removes expired sessions
  EXPECT_EQ(ErrorOf(Cloud(player, "getPoints")), "InvalidSessionTicket");
  EXPECT_EQ(ErrorOf(Cloud(player, "addPoint", grant)), "InvalidSessionTicket");
}

TEST(SessionCache, KeepsUnexpiredSessionsAndMakesRoomWhenFull) {
  SessionCache cache(2);
  // The last two arguments are the expiry time and the current time; Find takes the current time
  // as well. Nothing here reads a real clock.
  cache.Remember("a", "player-a", 10, 1);
  cache.Remember("b", "player-b", 5, 1);
  cache.Remember("late", "player-late", 1, 1);  // already expired: not kept
  EXPECT_EQ(cache.Find("a", 1), "player-a");
  EXPECT_EQ(cache.Find("b", 4), "player-b");
  EXPECT_EQ(cache.Find("b", 5), std::nullopt);  // expires at 5
  // Asked at time 0, before its expiry at 1, the entry would be found if it had been stored. This
  // tells "not kept" apart from "kept but expired".
  EXPECT_EQ(cache.Find("late", 0), std::nullopt);
  cache.Remember("c", "player-c", 20, 6);  // full: the expired "b" makes room
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.Find("a", 6), "player-a");
  EXPECT_EQ(cache.Find("c", 6), "player-c");
  // Renewing a known ticket in a full cache must not count as adding one, or "c" would be lost
  // here.
  cache.Remember("a", "player-a", 30, 6);  // known: no room needed
  EXPECT_EQ(cache.Find("c", 6), "player-c");
  // At time 6, "a" lasts until 30 and "c" until 20, so no expired entry can make room. Both are
  // dropped and only "d" remains.
  cache.Remember("d", "player-d", 20, 6);  // full of live sessions: starts over
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.Find("d", 6), "player-d");
  EXPECT_EQ(cache.Find("a", 6), std::nullopt);
}

}  // namespace
}  // namespace wr::server::testing
