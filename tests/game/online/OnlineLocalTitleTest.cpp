// The in-process title server the game starts when no real title is configured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/online/LocalTitle.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"
#include "platform/base/Paths.h"
#include "platform/crypto/SecureRandom.h"

namespace {

TEST(OnlineLocalTitle, StartsOnceOnLoopbackAndFillsTheEmptyServiceSettings) {
  // The local title belongs to the process and cannot be started afresh, so the test is skipped if
  // one is already running.
  if (!LocalTitleBaseUrl().empty()) GTEST_SKIP() << "the local title starts once per process";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wrigglo-local-title-" + wr::crypto::SecureRandomHex(6));
  wr::Paths::SetDataDir(dir);
  wr::Config::Set("backend.baseUrl", "local");
  wr::Config::Set("backend.titleId", "");
  // One address is set and the others are left empty, to show both rules at once: empty settings
  // are filled from the local title, and a configured one is left alone.
  wr::Config::Set("services.connectivityUrl", "https://connectivity.example/ping");
  wr::Config::Set("services.worldTimeUrl", "");

  StartLocalTitleIfConfigured();
  const std::string base = LocalTitleBaseUrl();
  ASSERT_TRUE(base.starts_with("http://127.0.0.1:")) << base;
  // The address includes the port, so an equal address after the second call shows that the same
  // server is still in use.
  StartLocalTitleIfConfigured();
  EXPECT_EQ(LocalTitleBaseUrl(), base) << "a second call starts nothing";

  EXPECT_EQ(wr::backend::PlayFab().baseUrl(), base);
  EXPECT_EQ(wr::backend::PlayFab().titleId(), kDefaultTitleId);
  EXPECT_EQ(wr::Config::GetString("services.worldTimeUrl"), base + "/api/ip");
  EXPECT_EQ(wr::Config::GetString("services.databaseRoot"), base + "/db/");
  EXPECT_EQ(wr::Config::GetString("services.zbdBaseUrl"), base + "/");
  EXPECT_EQ(wr::Config::GetString("services.zbdClientId"), "wrigglo3d-local");
  EXPECT_EQ(wr::Config::GetString("services.connectivityUrl"), "https://connectivity.example/ping")
      << "a configured address is kept";
  EXPECT_TRUE(std::filesystem::exists(dir / "title.sqlite3"));

  wr::Paths::SetDataDir({});
}

// A store the title refuses (here a damaged one) is kept as it is, and the game plays offline with a notice
// rather than on an empty title.
TEST(OnlineLocalTitle, ADamagedStoreIsKeptAndTheGamePlaysOfflineWithANotice) {
  // This test needs a process in which no local title has started. After a successful start in the
  // same process it is skipped.
  if (!LocalTitleBaseUrl().empty()) GTEST_SKIP() << "the local title starts once per process";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wrigglo-local-title-" + wr::crypto::SecureRandomHex(6));
  std::filesystem::create_directories(dir);
  // An SQLite file begins with a fixed header text, so 8192 times the letter x cannot be opened as
  // a database.
  const std::string damaged(8192, 'x');
  // The stream is a temporary that closes at the end of this statement, so all bytes are in the
  // file before the title tries to open it.
  std::ofstream(dir / "title.sqlite3", std::ios::binary) << damaged;
  wr::Paths::SetDataDir(dir);
  wr::Config::Set("backend.baseUrl", "local");
  // Left empty so that the loop at the end can show it is given a loopback address even though the
  // title did not start.
  wr::Config::Set("services.connectivityUrl", "");

  StartLocalTitleIfConfigured();
  EXPECT_TRUE(LocalTitleBaseUrl().empty());
  EXPECT_EQ(LocalTitleServer(), nullptr);
  EXPECT_NE(LocalTitleNotice().find("playing offline"), std::string::npos) << LocalTitleNotice();
  std::ifstream in(dir / "title.sqlite3", std::ios::binary);
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Compared inside EXPECT_TRUE so that a failure does not print both 8192-byte strings.
  EXPECT_TRUE(kept == damaged) << "the damaged store is kept exactly";
  // A file whose name extends the store's name would mean that the store was moved or copied
  // aside.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_FALSE(entry.path().filename().string().starts_with("title.sqlite3.")) << entry.path();
  // Nothing goes to a real service in the title's place: every address is on this machine.
  for (const std::string& url :
       {wr::backend::PlayFab().baseUrl(), wr::Config::GetString("services.connectivityUrl")})
    EXPECT_TRUE(url.starts_with("http://127.0.0.1:")) << url;

  // The data directory setting is put back before the directory is deleted, so nothing later is
  // pointed at a missing path.
  wr::Paths::SetDataDir({});
  std::filesystem::remove_all(dir);
}

}  // namespace
