#include "platform/base/Prefs.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/base/Log.h"
#include "platform/base/Prefs_local.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TempDir.h"

namespace wr {
namespace {

namespace Prefs = PlayerPrefs;

// Starts every test in memory, so nothing touches the disk until a test opens file() itself. The
// store is closed in TearDown, before dir_ is destroyed.
class BasePrefs : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::OpenInMemory(); }
  void TearDown() override { Prefs::Close(); }

  std::filesystem::path file() const { return dir_ / "prefs.db"; }
  // Closing first drops what is held in memory, so whatever is read afterwards must have come from
  // the file.
  void Reopen() {
    Prefs::Close();
    Prefs::Open(file());
  }

  test::TempDir dir_;
};

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode, because backups are compared byte for byte with what was written.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

uint32_t Bits(float f) {
  return std::bit_cast<uint32_t>(f);
}

TEST_F(BasePrefs, ValuesSurviveAReopenExactly) {
  const float floats[] = {0.1f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::infinity(),
                          std::bit_cast<float>(0x7fc12345u)};  // NaN with a payload
  // These try an empty text, quotes, SQL syntax, a NUL character and UTF-8. The explicit length 10
  // (3 + 1 + 6) is needed because a plain literal would end at the NUL.
  const std::string texts[] = {"",
                               "plain",
                               "it's \"quoted\"",
                               "x'); DROP TABLE prefs; --",
                               std::string("nul\0inside", 10),
                               "\xc3\xa9t\xc3\xa9 \xe2\x9c\x93"};
  Prefs::Open(file());
  Prefs::SetInt("min", std::numeric_limits<int>::min());
  Prefs::SetInt("max", std::numeric_limits<int>::max());
  for (size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
  for (size_t i = 0; i < std::size(texts); ++i) Prefs::SetString("s" + std::to_string(i), texts[i]);
  // An empty key is a key like any other.
  Prefs::SetString("", "empty key");
  Prefs::SetInt("overwritten", 1);
  Prefs::SetInt("overwritten", 2);

  Reopen();
  EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
  for (size_t i = 0; i < std::size(floats); ++i) {
    EXPECT_EQ(Bits(Prefs::GetFloat("f" + std::to_string(i))), Bits(floats[i])) << i;
  }
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(Prefs::GetString("s" + std::to_string(i)), texts[i]);
  EXPECT_EQ(Prefs::GetString(""), "empty key");
  EXPECT_EQ(Prefs::GetInt("overwritten"), 2);
  EXPECT_EQ(Prefs::KindOf("s0"), Prefs::Kind::String);
  EXPECT_EQ(Prefs::KindOf("f0"), Prefs::Kind::Float);
  EXPECT_EQ(Prefs::KindOf("min"), Prefs::Kind::Int);
}

TEST_F(BasePrefs, KeysAreCaseSensitive) {
  Prefs::Open(file());
  Prefs::SetInt("totalCoins", 120);
  Prefs::SetInt("TotalCoins", 7);
  Reopen();
  EXPECT_EQ(Prefs::GetInt("totalCoins"), 120);
  EXPECT_EQ(Prefs::GetInt("TotalCoins"), 7);
  Prefs::DeleteKey("TotalCoins");
  EXPECT_TRUE(Prefs::HasKey("totalCoins"));
  EXPECT_FALSE(Prefs::HasKey("TotalCoins"));
  // This spelling was never stored, while totalCoins still is, so lookups must not ignore case
  // either.
  EXPECT_FALSE(Prefs::HasKey("TOTALCOINS"));
}

TEST_F(BasePrefs, MissingKeyOrOtherKindGivesTheDefault) {
  Prefs::SetString("IsRated", "true");
  Prefs::SetInt("musicIsOn", 1);
  Prefs::SetFloat("zorit", 2.5f);

  EXPECT_EQ(Prefs::GetInt("IsRated", 9), 9);
  EXPECT_EQ(Prefs::GetFloat("IsRated", 9.5f), 9.5f);
  EXPECT_EQ(Prefs::GetString("musicIsOn", "d"), "d");
  // Even an integer is not converted to a float: the stored 1 gives the default 0.5 and not 1.0.
  EXPECT_EQ(Prefs::GetFloat("musicIsOn", 0.5f), 0.5f);
  EXPECT_EQ(Prefs::GetInt("zorit", 3), 3);
  EXPECT_EQ(Prefs::GetString("zorit"), "");
  EXPECT_EQ(Prefs::GetInt("SelectedLevel", 1), 1);
  EXPECT_EQ(Prefs::GetString("DisplayName"), "");
  // Tells a missing key from one of another kind, which the getters answer alike with the default.
  EXPECT_EQ(Prefs::KindOf("SelectedLevel"), std::nullopt);

  // A set of another kind replaces the old value and its kind.
  Prefs::SetInt("IsRated", 4);
  EXPECT_EQ(Prefs::GetInt("IsRated"), 4);
  EXPECT_EQ(Prefs::GetString("IsRated", "gone"), "gone");
  EXPECT_EQ(Prefs::KindOf("IsRated"), Prefs::Kind::Int);
}

TEST_F(BasePrefs, DeletesPersistAndCloseForgetsTheFile) {
  Prefs::Open(file());
  for (const char* key : {"a", "b", "c"}) Prefs::SetInt(key, 1);
  Prefs::DeleteKey("b");
  // Deleting a key that does not exist does nothing.
  Prefs::DeleteKey("never there");
  Reopen();
  EXPECT_TRUE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("b"));
  // The write that follows must survive the clearing, so the two have to reach the file in this
  // order.
  Prefs::DeleteAll();
  Prefs::SetInt("after", 5);
  Prefs::Save();
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("c"));
  EXPECT_EQ(Prefs::GetInt("after"), 5);

  // After Close the store is in memory again: nothing of the file, and nothing written to it.
  Prefs::Close();
  EXPECT_FALSE(Prefs::HasKey("after"));
  Prefs::SetInt("memoryOnly", 1);
  // Opening a file replaces the memory store, and its values are dropped rather than merged into
  // the file.
  Prefs::Open(file());
  EXPECT_FALSE(Prefs::HasKey("memoryOnly"));
  EXPECT_EQ(Prefs::GetInt("after"), 5);
}

TEST_F(BasePrefs, CorruptFileIsMovedAsideAndANewStoreStarts) {
  // A healthy store to damage in the second case.
  Prefs::Open(file());
  // 400 values of 100 characters make at least 40,000 bytes, well above the 12,288 that the check
  // below demands, so there are enough pages to damage.
  for (int i = 0; i < 400; ++i) Prefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
  Prefs::Close();
  std::string healthy = ReadFile(file());
  ASSERT_GT(healthy.size(), 3 * 4096u);

  struct Case {
    const char* name;
    std::string content;
  };
  std::string damagedPages = healthy;
  // Overwrites bytes 4096 to 12287 and leaves the first 4096 with the SQLite header intact. The
  // file still looks like a database, so the damage shows only when more than the header is
  // examined.
  for (size_t i = 4096; i < 3 * 4096; ++i) damagedPages[i] = char(0xA5);
  const Case cases[] = {
      {"not a database", std::string(5000, 'z')},
      {"damaged pages", damagedPages},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's backup, so that this one gets the plain name again. The += works
    // on the copy that file() returns, not on the fixture's path.
    std::filesystem::remove(std::filesystem::path(file()) += ".corrupt");
    { std::ofstream(file(), std::ios::binary | std::ios::trunc) << c.content; }

    Log::Capture capture;
    Prefs::Open(file());
    EXPECT_EQ(capture.Count("is corrupt"), 1);
    ASSERT_FALSE(capture.lines().empty());
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
    // The backup must hold the damaged bytes unchanged, so that nothing is lost for a later
    // rescue.
    EXPECT_EQ(ReadFile(std::filesystem::path(file()) += ".corrupt"), c.content);
    EXPECT_FALSE(Prefs::HasKey("key1"));

    Prefs::SetInt("fresh", 3);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh"), 3);
    // Still one message after the reopen, so the replacement store was itself written as a valid
    // file.
    EXPECT_EQ(capture.Count("is corrupt"), 1);
    // The next case overwrites the file, so the store must not have it open.
    Prefs::Close();
  }
}

TEST_F(BasePrefs, StoreThatCannotBeOpenedIsLeftAloneAndMemoryTakesOver) {
  // A directory where the file should be: not corrupt, just unusable. It must not be moved.
  std::filesystem::create_directory(file());
  Log::Capture capture;
  Prefs::Open(file());
  EXPECT_TRUE(capture.Contains("Could not open the preference store"));
  EXPECT_TRUE(std::filesystem::is_directory(file()));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file()) += ".corrupt"));
  // The store goes on working in memory, so callers need no special handling after a failed open.
  Prefs::SetInt("stillWorks", 1);
  EXPECT_EQ(Prefs::GetInt("stillWorks"), 1);
}

// The first backup is called .corrupt and later ones get a number from 2 up, so an older backup is
// not overwritten by a newer one.
TEST_F(BasePrefs, EachCorruptionKeepsItsOwnBackup) {
  const std::filesystem::path first = std::filesystem::path(file()) += ".corrupt";
  const std::filesystem::path second = std::filesystem::path(file()) += ".corrupt.2";
  const std::filesystem::path third = std::filesystem::path(file()) += ".corrupt.3";
  Log::Capture capture;
  // The texts start with different letters, and 5000 copies of that letter come first, so each
  // backup shows which damage it holds.
  for (const char* junk : {"first damage", "second damage", "third damage"}) {
    { std::ofstream(file(), std::ios::binary | std::ios::trunc) << std::string(5000, junk[0]) << junk; }
    Prefs::Open(file());
    Prefs::Close();
  }
  EXPECT_EQ(ReadFile(first), std::string(5000, 'f') + "first damage");
  EXPECT_EQ(ReadFile(second), std::string(5000, 's') + "second damage");
  EXPECT_EQ(ReadFile(third), std::string(5000, 't') + "third damage");
  // The error names both files.
  ASSERT_EQ(capture.Count("is corrupt"), 3);
  // Both names must be in the same line. The second round is checked because its backup has a
  // numbered name.
  bool namesBoth = false;
  for (const auto& line : capture.lines())
    namesBoth |= line.text.find(file().string() + " is corrupt") != std::string::npos &&
                 line.text.find("moved it to " + second.string()) != std::string::npos;
  EXPECT_TRUE(namesBoth);
}

// Writes the writer takes together replace each other by key; whatever the mix of sets, deletes and
// erase-alls, the file ends up holding what the mirror holds.
TEST_F(BasePrefs, ManyKeysWrittenOverAndOverLandAsTheLastWriteOfEach) {
  Prefs::Open(file());
  std::mt19937 rng(11);
  std::map<std::string, int> model;
  for (int i = 0; i < 60000; ++i) {
    const std::string key = "k" + std::to_string(rng() % 300) + (rng() % 2 ? "" : "-with-a-long-name");
    const unsigned roll = rng() % 1000;
    if (roll == 0) {
      Prefs::DeleteAll();
      model.clear();
    } else if (roll < 100) {
      Prefs::DeleteKey(key);
      model.erase(key);
    } else {
      Prefs::SetInt(key, i);
      model[key] = i;
    }
    if (i % 5000 == 0) Prefs::Save();
  }
  Reopen();
  for (int k = 0; k < 300; ++k)
    for (const std::string suffix : {"", "-with-a-long-name"}) {
      const std::string key = "k" + std::to_string(k) + suffix;
      const auto it = model.find(key);
      ASSERT_EQ(Prefs::HasKey(key), it != model.end()) << key;
      if (it != model.end()) {
        ASSERT_EQ(Prefs::GetInt(key), it->second) << key;
      }
    }
}

// Another program holding the store's write lock, as a second game instance or a backup tool would.
class WriteLock {
 public:
  // BEGIN IMMEDIATE takes the write lock at once, without having to change anything. If it fails,
  // locked() stays false and the test must stop, since it would prove nothing.
  explicit WriteLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLock() { Release(); }
  bool locked() const { return locked_; }
  // May run twice, once by hand and once from the destructor. The second time db_ is null, so the
  // rollback is skipped, and sqlite3_close accepts a null pointer.
  void Release() {
    if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

TEST_F(BasePrefs, WritesToAHeldStoreDoNotWaitAndLandOnceItIsFree) {
  Prefs::Open(file());
  Prefs::SetInt("before", 1);
  Prefs::SetInt("doomed", 1);
  Prefs::Save();  // in the file before the other program takes it
  const std::filesystem::path kept = std::filesystem::path(file()) += ".pending";

  Log::Capture capture;
  WriteLock lock(file());
  ASSERT_TRUE(lock.locked());
  const auto started = std::chrono::steady_clock::now();
  Prefs::SetInt("level", 7);
  Prefs::SetString("name", "snake");
  Prefs::DeleteKey("doomed");
  for (int i = 0; i < 50; ++i) Prefs::SetFloat("volume", 0.01f * float(i));
  Prefs::Save();  // the writer has tried them all
  // Far below the old busy wait of 2 s a write; no frame waits on the other program.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
  EXPECT_EQ(Prefs::GetInt("level"), 7);
  EXPECT_FALSE(Prefs::HasKey("doomed"));
  EXPECT_EQ(Prefs::KeptWriteCount(), 4u);  // one per key, whatever the number of writes
  EXPECT_TRUE(std::filesystem::exists(kept));
  EXPECT_EQ(capture.Count("Could not save preferences"), 1);
  EXPECT_FALSE(Prefs::RetryKeptWrites());

  lock.Release();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_TRUE(Prefs::RetryKeptWrites());
  EXPECT_EQ(Prefs::KeptWriteCount(), 0u);
  EXPECT_FALSE(std::filesystem::exists(kept));
  EXPECT_EQ(capture.Count("accepts writes again"), 1);
  EXPECT_EQ(capture.Count("Could not save preferences"), 1);

  Reopen();
  EXPECT_EQ(Prefs::GetInt("before"), 1);
  EXPECT_EQ(Prefs::GetInt("level"), 7);
  EXPECT_EQ(Prefs::GetString("name"), "snake");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.49f);
  EXPECT_FALSE(Prefs::HasKey("doomed"));
}

TEST_F(BasePrefs, WritesKeptAtExitAreSavedAtTheNextStart) {
  Prefs::Open(file());
  Prefs::SetInt("old", 1);
  Prefs::SetString("text", "old");
  Prefs::Save();
  {
    WriteLock lock(file());
    ASSERT_TRUE(lock.locked());
    Log::Capture capture;
    Prefs::DeleteAll();
    Prefs::SetString("text", std::string("new\0bytes:12", 12));
    Prefs::SetFloat("f", -0.0f);
    Prefs::Close();  // still held: the writes stay in the side file
    EXPECT_EQ(capture.Count("saved at the next start"), 1);
  }
  Log::Capture capture;
  Prefs::Open(file());
  EXPECT_FALSE(Prefs::HasKey("old"));
  EXPECT_EQ(Prefs::GetString("text"), std::string("new\0bytes:12", 12));
  EXPECT_EQ(Bits(Prefs::GetFloat("f", 1.0f)), Bits(-0.0f));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file()) += ".pending"));
  // And they are in the store itself now, not only replayed into memory.
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("old"));
  EXPECT_EQ(Prefs::GetString("text"), std::string("new\0bytes:12", 12));

  // A damaged side file is moved aside with an error; the store itself opens as it is.
  Prefs::Close();
  const std::filesystem::path kept = std::filesystem::path(file()) += ".pending";
  { std::ofstream(kept, std::ios::binary) << "wrigglo-prefs-pending 1\nS999999:x"; }
  Prefs::Open(file());
  EXPECT_EQ(capture.Count("are unreadable"), 1);
  EXPECT_EQ(Prefs::GetString("text"), std::string("new\0bytes:12", 12));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(kept) += ".corrupt"));
}

// What the file itself holds under `key` (an int), read through a connection of its own.
std::optional<int> IntInFile(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT ivalue FROM prefs WHERE key = ?1 AND kind = 0", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::optional<int> value;
  if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

TEST_F(BasePrefs, ABatchReachesTheFileWholeWhenItsOutermostScopeEnds) {
  Prefs::Open(file());
  Prefs::SetInt("Money", 1000);
  Prefs::SetInt("old", 1);
  {
    Prefs::Batch purchase;
    Prefs::SetInt("Money", 500);
    {
      Prefs::Batch inner;  // a helper batching its own writes
      Prefs::SetInt("diceIsUnlocked", 1);
      Prefs::DeleteKey("old");
    }
    Prefs::SetInt("Money", 400);
    EXPECT_EQ(Prefs::GetInt("Money"), 400) << "readers see a batch's writes at once";
    EXPECT_FALSE(Prefs::HasKey("old"));
    Prefs::Save();
    EXPECT_EQ(IntInFile(file(), "Money"), 1000) << "the inner batch's end saves nothing";
    EXPECT_EQ(IntInFile(file(), "diceIsUnlocked"), std::nullopt);
  }
  Prefs::Save();
  EXPECT_EQ(IntInFile(file(), "Money"), 400);
  EXPECT_EQ(IntInFile(file(), "diceIsUnlocked"), 1);
  EXPECT_EQ(IntInFile(file(), "old"), std::nullopt);

  // A store held by another program keeps the batch whole, also in the side file, and saves it whole.
  Log::Capture capture;
  {
    WriteLock lock(file());
    ASSERT_TRUE(lock.locked());
    {
      Prefs::Batch purchase;
      Prefs::SetInt("Money", 0);
      Prefs::SetInt("ballIsUnlocked", 1);
    }
    Prefs::Save();
    EXPECT_EQ(Prefs::KeptWriteCount(), 2u);
    EXPECT_EQ(capture.Count("Could not save preferences"), 1);
    const auto kept =
        PlayerPrefs::detail::DecodeKeptWrites(ReadFile(std::filesystem::path(file()) += ".pending"));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->size(), 2u);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_TRUE(Prefs::RetryKeptWrites());
  EXPECT_EQ(IntInFile(file(), "Money"), 0);
  EXPECT_EQ(IntInFile(file(), "ballIsUnlocked"), 1);
}

TEST_F(BasePrefs, TheLogIsCopiedIntoTheStoreAndStaysBounded) {
  Prefs::Open(file());
  const std::filesystem::path wal = std::filesystem::path(file()) += "-wal";
  const std::string value(3000, 'v');
  // A burst far past the size at which the log is copied (each commit adds a page or more a key): without
  // copies that start the log over it would grow to about 50 MB. A Save every 100 writes, like a frame
  // boundary, makes at least 120 commits.
  uintmax_t largest = 0;
  for (int i = 0; i < 12000; ++i) {
    Prefs::SetString("k" + std::to_string(i % 40), value + std::to_string(i));
    if (i % 100 == 99) Prefs::Save();
    std::error_code ec;
    if (const uintmax_t size = std::filesystem::file_size(wal, ec); !ec) largest = std::max(largest, size);
  }
  EXPECT_LT(largest, uintmax_t{24} << 20);
  EXPECT_GT(PlayerPrefs::detail::CheckpointCount(), 0);
  Reopen();
  EXPECT_EQ(Prefs::GetString("k39"), value + "11999");
}

// A child process writes keys and is killed mid-way. It reports through a pipe each write it has seen
// saved (Save). Every reported write must be in the store, and what is there must be the writes in the
// order made up to some point: no gap, nothing half there.
std::string ValueFor(int i) {
  // Length and letter both depend on i, so a truncated or misplaced value is noticed. For i = 100
  // the length is 200 + 3700 % 3000 = 900 and the letter is w.
  return std::string(size_t(200 + (i * 37) % 3000), char('a' + i % 26));
}

TEST_F(BasePrefs, KillDuringWritesLosesOnlyTheNewestWrites) {
  int last = -1;
  {
    test::KilledChild child([&](int fd) {
      Log::SetConsole(false);
      Prefs::Open(file());
      for (int i = 0; i < 1000000; ++i) {
        Prefs::SetString("key" + std::to_string(i), ValueFor(i));
        Prefs::SetInt("counter", i);
        if (i % 16 == 15) {
          Prefs::Save();
          if (write(fd, &i, sizeof i) != sizeof i) _exit(1);
        }
      }
      _exit(0);
    });
    ASSERT_TRUE(child.started());
    int reported = 0;
    bool killed = false;
    while (read(child.fd(), &reported, sizeof reported) == sizeof reported) {
      last = reported;
      if (!killed && last >= 150) {
        child.Kill();
        killed = true;
      }
    }
    ASSERT_TRUE(child.KillAndReap()) << "the child ended before it was killed";
  }
  ASSERT_GE(last, 150);

  Log::Capture capture;
  Prefs::Open(file());
  EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0].text;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file()) += ".corrupt"));
  // The saved keys, then the ones that landed after the last report, each whole, then none.
  int landed = 0;
  while (Prefs::HasKey("key" + std::to_string(landed))) {
    ASSERT_EQ(Prefs::GetString("key" + std::to_string(landed)), ValueFor(landed)) << landed;
    ++landed;
  }
  EXPECT_GT(landed, last);
  for (int i = landed; i < landed + 100000; ++i) ASSERT_FALSE(Prefs::HasKey("key" + std::to_string(i))) << i;
  // The counter is set after its key: it names the last key, or the one before when that key's counter
  // did not land.
  const int counter = Prefs::GetInt("counter", -1);
  EXPECT_TRUE(counter == landed - 1 || counter == landed - 2) << counter << " with " << landed << " keys";
}

// The game ends without closing the store; what it wrote just before is saved on the way out.
TEST_F(BasePrefs, WritesJustBeforeANormalExitAreSaved) {
  {
    test::KilledChild child([&](int) {
      Log::SetConsole(false);
      Prefs::Open(file());
      for (int i = 0; i < 2000; ++i) Prefs::SetString("key" + std::to_string(i), ValueFor(i));
      std::exit(0);
    });
    ASSERT_TRUE(child.started());
    ASSERT_FALSE(child.WaitReady()) << "the child ends without a word";
    ASSERT_FALSE(child.KillAndReap()) << "the child ended on its own";
  }
  Prefs::Open(file());
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(Prefs::GetString("key" + std::to_string(i)), ValueFor(i)) << i;
}

// Children pay for things in batches (the money, the thing, the count of things) while the writer thread
// commits them, and are killed at random moments: each start after a kill finds whole purchases only.
TEST_F(BasePrefs, AKillNeverLeavesHalfABatch) {
  constexpr int kStart = 1000000, kPrice = 7;
  std::mt19937 rng(7);
  int roundsWithPurchases = 0;
  for (int round = 0; round < 30; ++round) {
    std::filesystem::remove(file());
    std::filesystem::remove(std::filesystem::path(file()) += "-wal");
    std::filesystem::remove(std::filesystem::path(file()) += "-shm");
    test::KilledChild child([&](int fd) {
      Log::SetConsole(false);
      Prefs::Open(file());
      const char go = 1;
      if (write(fd, &go, 1) != 1) _exit(1);
      // The game's work between the writes of a batch gives the writer time to run in the middle.
      for (int n = 0;; ++n) {
        Prefs::Batch purchase;
        Prefs::SetInt("Money", kStart - kPrice * (n + 1));
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        Prefs::SetString("item" + std::to_string(n), ValueFor(n));
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        Prefs::SetInt("items", n + 1);
      }
    });
    ASSERT_TRUE(child.WaitReady()) << "the child did not open the store";
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
    ASSERT_TRUE(child.KillAndReap()) << "the child stopped on its own";

    Prefs::Open(file());
    const int items = Prefs::GetInt("items", 0);
    EXPECT_EQ(Prefs::GetInt("Money", kStart), kStart - kPrice * items) << "round " << round;
    if (items > 0) {
      EXPECT_EQ(Prefs::GetString("item" + std::to_string(items - 1)), ValueFor(items - 1))
          << "round " << round;
      ++roundsWithPurchases;
    }
    EXPECT_FALSE(Prefs::HasKey("item" + std::to_string(items))) << "round " << round;
    Prefs::Close();
  }
  EXPECT_GT(roundsWithPurchases, 0);
}

}  // namespace
}  // namespace wr
