/*
 * Checks what TitleDatabase does with the file it is given: a sound store keeps its rows, while
 * one overwritten with junk is moved aside and replaced by a new store that takes writes at once.
 * A single test runs through both cases on the same path, and its blocks close each database
 * before the next step touches the file. The outcome is read from the captured log and from the
 * bytes of the files moved aside.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/Log.h"
#include "server/TitleDatabase.h"

namespace wr::server {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ServerStore, CorruptStoreIsMovedAsideNumberedAndANewOneStarts) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wrigglo-title-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "title.sqlite3";
  {
    // A sound store is kept as it is.
    TitleDatabase db(file.string());
    TitleDatabase::Transaction tx(db);
    db.Query("INSERT INTO counters(name, value) VALUES('kept', 5)").Run();
    tx.Commit();
  }
  Log::Capture capture;
  {
    TitleDatabase db(file.string());
    TitleDatabase::Transaction tx(db);
    SqlStatement q = db.Query("SELECT value FROM counters WHERE name = 'kept'");
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.Int(0), 5);
  }
  EXPECT_EQ(capture.Count("is corrupt"), 0);

  for (const std::string junk : {"first", "second"}) {
    // A log left over from the previous store must not take part when the junk is opened. The +=
    // works on a copy of the path and adds no separator.
    std::filesystem::remove(std::filesystem::path(file) += "-wal");
    std::filesystem::remove(std::filesystem::path(file) += "-shm");
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x') << junk; }
    TitleDatabase db(file.string());
    TitleDatabase::Transaction tx(db);
    db.Query("INSERT INTO counters(name, value) VALUES('fresh', 1)").Run();
    tx.Commit();
  }
  const std::filesystem::path first = std::filesystem::path(file) += ".corrupt";
  const std::filesystem::path second = std::filesystem::path(file) += ".corrupt.2";
  // The second corruption must not overwrite the first file: both keep their own last word.
  EXPECT_EQ(ReadFile(first), std::string(4096, 'x') + "first");
  EXPECT_EQ(ReadFile(second), std::string(4096, 'x') + "second");
  ASSERT_EQ(capture.Count("is corrupt"), 2);
  EXPECT_TRUE(capture.Contains(file.string() + " is corrupt"));
  EXPECT_TRUE(capture.Contains("moved it to " + second.string() + " and started a new one"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wr::server
