// The title's store on disk: damaged files, older layouts, balances edited by hand, online backups.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/ServerCrypto.h"
#include "server/TitleBackup.h"
#include "server/TitleDatabase.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/TempDir.h"

namespace wr::server::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs SQL on a store file with a connection of its own (what an administrator's tool would do).
void RawSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The first column of the first row of `sql` on a store file, -1 when there is none.
int64_t Count(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  const int64_t value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

int64_t UserVersion(const fs::path& file) {
  return Count(file, "PRAGMA user_version");
}

// A server on a store file in a folder of its own. SetUp starts nothing: each test prepares the file
// first, then calls Open().
class ServerStore : public ServerFixture {
 protected:
  void SetUp() override {}
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.dbPath = file_.string();
    o.backupIntervalSeconds = backupInterval_;
    o.backupsKept = 2;
    return o;
  }
  void Open() { ServerFixture::SetUp(); }
  void Close() { ServerFixture::TearDown(); }
  // Start() on the file must fail because the store is refused; the reason.
  std::string Refused() {
    TitleServerOptions o = Options();
    TitleServer server(o);
    EXPECT_FALSE(server.Start());
    EXPECT_TRUE(server.storeRefused()) << server.startError();
    return server.startError();
  }
  int64_t Points(const Player& p) { return std::stoll(Result(p, "getPoints")["data"].get<std::string>()); }

  test::TempDir dir_{"wrigglo-title-store"};
  fs::path file_ = dir_ / "title.sqlite3";
  int64_t backupInterval_ = 0;
};

// Damage of two kinds: a file that is no database at all, and a database with one page overwritten.
TEST_F(ServerStore, ADamagedStoreIsRefusedNamedWithItsRecoveryAndLeftAsItIs) {
  struct Case {
    const char* name;
    void (*damage)(const fs::path& file);
  };
  const Case cases[] = {
      {"not a database",
       [](const fs::path& file) {
         std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
       }},
      {"overwritten pages",
       [](const fs::path& file) {
         // Every page but the first (the header and the schema) turned to noise.
         const auto size = static_cast<std::streamoff>(fs::file_size(file));
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(4096);
         f << std::string(static_cast<size_t>(size - 4096), '\xA5');
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    Open();
    const Player p = Login("device-1");
    for (int i = 0; i < 60; ++i) Login("filler-" + std::to_string(i));
    GrantPoints(p, 30);
    Close();
    ASSERT_FALSE(fs::exists(fs::path(file_) += "-wal") && fs::file_size(fs::path(file_) += "-wal") > 0);
    c.damage(file_);
    const std::string before = ReadFile(file_);

    const std::string reason = Refused();
    EXPECT_NE(reason.find(file_.string() + " is damaged"), std::string::npos) << reason;
    EXPECT_NE(reason.find("PRAGMA integrity_check: "), std::string::npos) << reason;
    EXPECT_NE(reason.find("--restore " + file_.string() + ".backup.1"), std::string::npos) << reason;
    EXPECT_TRUE(ReadFile(file_) == before) << "the damaged file is kept exactly";
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with("title.sqlite3.corrupt")) << entry.path();
  }
}

// The standalone program stops with the same words on standard error and a failing exit code.
TEST_F(ServerStore, TheProgramStopsOnADamagedStoreWithTheRecoverySteps) {
  std::ofstream(file_, std::ios::binary) << std::string(8192, 'x');
  const std::string command =
      std::string(WRIGGLO_TITLE_SERVER) + " --quiet --port 0 --db " + file_.string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output.find(file_.string() + " is damaged"), std::string::npos) << output;
  EXPECT_NE(output.find("integrity_check"), std::string::npos) << output;
  EXPECT_NE(output.find("restore"), std::string::npos) << output;
  EXPECT_EQ(output.find("listening on"), std::string::npos) << output;
}

// A store written before the store had a version (and before the ledger): players without the later
// columns, balances without entries. It used to answer every login with HTTP 500 ("no such column:
// last_login").
TEST_F(ServerStore, AnOlderLayoutIsUpgradedInOneStepWithOpeningBalances) {
  const std::string hash = ServerCrypto::Sha256Hex("old-device");
  RawSql(file_, R"sql(
    CREATE TABLE players(id TEXT PRIMARY KEY, custom_id_hash TEXT NOT NULL UNIQUE, display_name TEXT,
                         display_name_key TEXT UNIQUE, created INTEGER NOT NULL, redemption_day INTEGER NOT NULL);
    CREATE TABLE sessions(ticket_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE TABLE currencies(player_id TEXT NOT NULL, code TEXT NOT NULL, balance INTEGER NOT NULL DEFAULT 0,
                            PRIMARY KEY(player_id, code));
    INSERT INTO players VALUES('0123456789ABCDEF', ')sql" +
                    hash + R"sql(', 'Oldtimer', 'oldtimer', 1700000000, 19000);
    INSERT INTO currencies VALUES('0123456789ABCDEF', 'PT', 70), ('0123456789ABCDEF', 'SR', 20);
    CREATE TABLE wheel_spins(id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, day INTEGER NOT NULL,
                             piece INTEGER NOT NULL, category TEXT NOT NULL, amount INTEGER NOT NULL, at INTEGER NOT NULL);
    INSERT INTO wheel_spins(player_id, day, piece, category, amount, at)
      VALUES('0123456789ABCDEF', 19000, 4, 'Money', 50, 1700000000);
  )sql");
  ASSERT_EQ(UserVersion(file_), 0);

  Open();
  Reply login = Call("LoginWithCustomID", {{"TitleId", "test"}, {"CustomId", "old-device"}});
  ASSERT_EQ(login.status, 200) << login.body.dump();
  const Player p{login.body["data"]["PlayFabId"], login.body["data"]["SessionTicket"]};
  EXPECT_EQ(p.id, "0123456789ABCDEF");
  EXPECT_EQ(Points(p), 70);
  const json entries = Result(p, "getLedger", {{"page", 0}, {"pageSize", 10}})["data"]["entries"];
  ASSERT_EQ(entries.size(), 2u) << entries.dump();
  for (const json& e : entries) {
    EXPECT_EQ(e["function"], "opening balance");
    EXPECT_EQ(e["amount"], e["currency"] == "PT" ? 70 : 20);
    EXPECT_EQ(e["balanceAfter"], e["amount"]);
  }
  // That layout paid a spin when it was drawn: its spin cannot be claimed again.
  EXPECT_EQ(Result(p, "claimFortuneWheel", {{"spinId", 1}})["data"], "This prize has been claimed already");
  ASSERT_EQ(Result(p, "addPoint", {{"amount", 5}, {"callId", "call-5"}})["success"], true);
  EXPECT_EQ(Points(p), 75);
  Close();
  EXPECT_EQ(UserVersion(file_), 4);
  EXPECT_EQ(Count(file_,
                  "SELECT COUNT(*) FROM ledger WHERE call_id = 'call-5' AND function = 'addPoint' AND "
                  "amount = 5 AND balance_after = 75"),
            1)
      << "the entry carries the call's id";
  Open();  // and it opens again as it is
  EXPECT_EQ(Points(p), 75);
}

// Layouts this server cannot serve are refused with their version named, and nothing is changed.
TEST_F(ServerStore, ALayoutThatCannotBeServedIsRefusedWithItsVersion) {
  struct Case {
    const char* sql;
    const char* expected;
  };
  for (const Case& c : {
           Case{"CREATE TABLE t(x); PRAGMA user_version = 7;",
                "schema version 7, newer than this server knows"},
           Case{"CREATE TABLE players(id TEXT PRIMARY KEY, created INTEGER);",
                "older layout (schema version 0) that cannot be upgraded to version 4: the column "
                "players.custom_id_hash is missing"},
       }) {
    SCOPED_TRACE(c.sql);
    fs::remove(file_);
    RawSql(file_, c.sql);
    const std::string before = ReadFile(file_);
    const std::string reason = Refused();
    EXPECT_NE(reason.find(c.expected), std::string::npos) << reason;
    EXPECT_NE(reason.find(file_.string()), std::string::npos) << reason;
    EXPECT_TRUE(ReadFile(file_) == before) << "the refused file is left as it was";
  }
}

TEST_F(ServerStore, ABalanceEditedByHandIsRefusedNamingThePlayerAndCurrency) {
  Open();
  const Player p = Login("device-1");
  GrantPoints(p, 30);
  ASSERT_EQ(Result(p, "addZorit", {{"score", 3}, {"timestamp", 0}})["success"], true);
  Close();
  struct Case {
    const char* edit;
    const char* currency;
  };
  for (const Case& c : {Case{"UPDATE currencies SET balance = 999 WHERE code = 'PT'", "PT"},
                        Case{"UPDATE players SET zorit_cents = 0", "ZR"},
                        Case{"DELETE FROM ledger WHERE currency = 'PT'", "PT"}}) {
    SCOPED_TRACE(c.edit);
    const fs::path copy = dir_ / "sound.sqlite3";
    fs::copy_file(file_, copy, fs::copy_options::overwrite_existing);
    RawSql(file_, c.edit);
    const std::string reason = Refused();
    EXPECT_NE(reason.find(std::string("the ") + c.currency + " balance of player " + p.id), std::string::npos)
        << reason;
    fs::copy_file(copy, file_, fs::copy_options::overwrite_existing);
  }
  Open();  // the sound store serves again
  EXPECT_EQ(Points(p), 30);
}

TEST_F(ServerStore, BackupsAreNumberedKeptAndRestorable) {
  backupInterval_ = 1;
  Open();
  const Player p = Login("device-1");
  // The interval writes one by itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const fs::path first = TitleBackup::Numbered(file_.string(), 1),
                 second = TitleBackup::Numbered(file_.string(), 2);
  while (!fs::exists(first) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(fs::exists(first));
  Close();
  backupInterval_ = 0;
  Open();

  GrantPoints(p, 10);
  ASSERT_EQ(server_->BackupNow(), first.string());
  GrantPoints(p, 10);
  ASSERT_EQ(server_->BackupNow(), first.string());
  GrantPoints(p, 10);
  ASSERT_EQ(server_->BackupNow(), first.string());
  EXPECT_TRUE(fs::exists(second));
  EXPECT_FALSE(fs::exists(TitleBackup::Numbered(file_.string(), 3))) << "two are kept";
  GrantPoints(p, 5);
  Close();

  std::ofstream(file_, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
  fs::remove(fs::path(file_) += "-wal");
  fs::remove(fs::path(file_) += "-shm");
  Refused();
  std::string error;
  // A backup that is damaged itself is not put in place.
  const fs::path junk = dir_ / "junk.backup";
  std::ofstream(junk, std::ios::binary) << std::string(4096, 'y');
  EXPECT_FALSE(TitleBackup::Restore(junk.string(), file_.string(), error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;

  ASSERT_TRUE(TitleBackup::Restore(second.string(), file_.string(), error)) << error;
  EXPECT_TRUE(ReadFile(fs::path(file_) += ".replaced") == std::string(4096, 'x'))
      << "the file replaced is kept";
  Open();
  EXPECT_EQ(Points(p), 20) << "the second newest backup holds the balance before the last grant";
  EXPECT_EQ(Result(p, "getLedger", {{"pageSize", 100}})["data"]["entries"].size(), 2u);
}

// Readers keep their snapshot between calls while nothing is committed: every read that starts after a
// write's commit, on any reader, sees the write, whichever way it was made.
TEST(TitleStoreReads, AReadAfterACommitSeesItOnEveryReader) {
  test::TempDir dir{"wrigglo-title-reads"};
  TitleDatabase db((dir / "title.sqlite3").string());
  db.OpenReaders(3);
  // The value of the probe counter seen by three read transactions open at once, one per thread (so
  // that three reader connections each hold a snapshot).
  auto readAll = [&db] {
    std::array<int64_t, 3> seen{};
    std::atomic<int> open{0};
    std::vector<std::thread> readers;
    for (int64_t& value : seen) {
      readers.emplace_back([&db, &open, &value] {
        TitleDatabase::Transaction tx(db, TitleDatabase::Access::Read);
        SqlStatement q = db.Query("SELECT COALESCE(MAX(value), 0) FROM counters WHERE name = 'probe'");
        value = q.Step() ? q.Int(0) : -1;
        ++open;
        while (open < 3) std::this_thread::yield();
        tx.Commit();
      });
    }
    for (std::thread& t : readers) t.join();
    return seen;
  };
  for (int64_t expected = 1; expected <= 6; ++expected) {
    if (expected % 3 == 1) {
      db.Write([&db] { db.NextSequence("probe"); });
    } else if (expected % 3 == 2) {
      std::promise<std::exception_ptr> committed;
      db.WriteAsync([&db] { db.NextSequence("probe"); },
                    [&committed](std::exception_ptr error) { committed.set_value(error); });
      EXPECT_EQ(committed.get_future().get(), nullptr);
    } else {
      TitleDatabase::Transaction tx(db);
      db.NextSequence("probe");
      tx.Commit();
    }
    EXPECT_EQ(readAll(), (std::array<int64_t, 3>{expected, expected, expected}))
        << "after write " << expected;
  }
  // A read that ends without Commit (an error) leaves nothing behind for the next one.
  {
    TitleDatabase::Transaction tx(db, TitleDatabase::Access::Read);
    EXPECT_THROW(db.Query("SELECT no_such_column FROM counters").Step(), std::runtime_error);
  }
  db.Write([&db] { db.NextSequence("probe"); });
  EXPECT_EQ(readAll(), (std::array<int64_t, 3>{7, 7, 7}));
}

// Writes that never pause, beside readers that never stop: the log is still emptied now and then, so
// it stays within a bound instead of growing by every write.
TEST(TitleStoreReads, TheLogStaysBoundedUnderWritesThatNeverPause) {
  test::TempDir dir{"wrigglo-title-log"};
  const fs::path file = dir / "title.sqlite3";
  constexpr int kRestartPages = 2 * TitleDatabase::kCheckpointPages;
  TitleDatabase db(file.string(), kRestartPages);
  db.OpenReaders(2);
  std::atomic<bool> stop{false};
  std::thread reader([&] {
    while (!stop) {
      TitleDatabase::Transaction tx(db, TitleDatabase::Access::Read);
      SqlStatement q = db.Query("SELECT COUNT(*) FROM counters");
      q.Step();
      tx.Commit();
    }
  });
  // Each write changes a page: without restarts the log passes 100 MB.
  constexpr int kWrites = 50000;
  uintmax_t largest = 0;
  for (int i = 1; i <= kWrites; ++i) {
    db.Write([&db] { db.NextSequence("log"); });
    if (i % 1000 == 0) {
      std::error_code missing;
      const uintmax_t size = fs::file_size(file.string() + "-wal", missing);
      if (!missing) largest = std::max(largest, size);
    }
  }
  stop = true;
  reader.join();
  EXPECT_GT(db.checkpoints(), 0);
  EXPECT_LT(largest, uintmax_t{2} * kRestartPages * 4096) << "largest log: " << largest;
}

}  // namespace
}  // namespace wr::server::testing
