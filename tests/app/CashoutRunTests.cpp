// The cash-out road played by the game binary: payment-service login through the browser stand-in,
// withdrawals up to the day's cap, the cash-out timer against phone and title clocks, the wallet app
// (also across a restart), and no secret in any log line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr const char* kApiKey = "wallet-key-5f3c9a";

struct GameRun {
  std::vector<json> snapshots;
  std::vector<std::string> logs;
  json end;
};

GameRun RunScenario(const std::string& name, const std::filesystem::path& dataDir) {
  const std::string command = std::string(WRIGGLO_BINARY) +
                              " --headless --script " WRIGGLO_SOURCE_DIR "/assets/scenarios/" + name +
                              ".json --data-dir " + dataDir.string() + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    pclose(pipe);
  }
  GameRun run;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    json line = json::parse(out.substr(start, end - start), nullptr, false);
    start = end + 1;
    if (line.is_discarded()) continue;
    const std::string kind = line.value("kind", "");
    if (kind == "snapshot") run.snapshots.push_back(line);
    if (kind == "log") run.logs.push_back(line.value("text", ""));
    if (kind == "end" || kind == "error") run.end = line;
  }
  return run;
}

class CashoutRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("wrigglo-cashout-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    WriteSettings();
  }
  void WriteSettings() {
    // The runs fund the player with the client's own "addPoint", which the local title then allows.
    std::ofstream(dir_ / "settings.json")
        << R"({"wallet": {"apiKey": ")" << kApiKey << R"("}, "backend": {"localClientGrants": true}})";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static void ExpectNoSecrets(const GameRun& run, const std::vector<std::string>& secrets) {
    for (const std::string& line : run.logs) {
      for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
      for (const char* marker : {"code=", "code_verifier", "@zbd.local", "X-Authorization", "SessionTicket"})
        EXPECT_EQ(line.find(marker), std::string::npos) << line;
    }
  }
  std::filesystem::path dir_;
};

TEST_F(CashoutRun, LoginWithdrawalsAndTheTimer) {
  const GameRun run = RunScenario("cashout_road", dir_);
  ASSERT_EQ(run.end.value("ok", false), true) << run.end.dump();
  ASSERT_EQ(run.snapshots.size(), 9u);
  const std::string verifier = run.snapshots[0]["prefs"]["verifier"];
  EXPECT_EQ(verifier.size(), 43u);
  EXPECT_EQ(run.snapshots[0]["device"]["openedUrls"].size(), 1u);
  EXPECT_EQ(run.snapshots[1]["fields"]["ZBDLoginController.LoggedIn"], true);
  EXPECT_TRUE(run.snapshots[1]["prefs"]["verifier"].is_null()) << "used once";

  const json& first = run.snapshots[2]["fields"];
  EXPECT_EQ(first["PlayfabGameController.satoshiToDetuct"], 80);
  EXPECT_EQ(first["OnlineController/WithdrawPage/Card/Bar/FillText.text"], "80/200");
  EXPECT_NEAR(first["OnlineController/WithdrawPage/Card/Bar.value"].get<double>(), 0.4, 1e-6);
  EXPECT_EQ(run.snapshots[3]["fields"]["OnlineController/WithdrawPage/Card/Bar/FillText.text"], "150/200");
  EXPECT_EQ(run.snapshots[3]["fields"]["PlayfabGameController.Totalsats"], 120);
  const json& capped = run.snapshots[4]["fields"];
  EXPECT_EQ(capped["PlayfabGameController.satoshiToDetuct"], 50);
  EXPECT_EQ(capped["OnlineController/WithdrawPage/Card/Bar/FillText.text"], "200/200");
  EXPECT_EQ(capped["OnlineController/WithdrawPage/Card/WithdrawButton.interactable"], true);

  const std::string button = "OnlineController/WithdrawPage/Card/WithdrawButton.interactable";
  EXPECT_EQ(run.snapshots[5]["fields"][button], false) << "the timer closes the button";
  EXPECT_EQ(run.snapshots[6]["fields"][button], false) << "a phone clock a day ahead opens nothing";
  EXPECT_EQ(run.snapshots[7]["fields"][button], false) << "nor a day behind";
  EXPECT_EQ(run.snapshots[8]["fields"][button], true) << "the title's clock past the period does";
  ExpectNoSecrets(run, {verifier, kApiKey});
}

TEST_F(CashoutRun, WalletAppBooksWhatItWasHandedOnceAlsoAcrossARestart) {
  const GameRun wallet = RunScenario("wallet_app", dir_);
  ASSERT_EQ(wallet.end.value("ok", false), true) << wallet.end.dump();
  ASSERT_EQ(wallet.snapshots.size(), 3u);
  EXPECT_EQ(wallet.snapshots[0]["fields"]["OnlineController/WithdrawPage/WalletScreen/InstallPanel.active"],
            true);
  const json& paid = wallet.snapshots[1];
  EXPECT_EQ(paid["fields"]["PlayfabGameController.Totalsats"], 13)
      << "20 points, 7.9 typed, 7 handed and booked";
  EXPECT_EQ(paid["device"]["walletLaunches"][0]["amount"], "7");
  EXPECT_EQ(wallet.snapshots[2]["fields"]["PlayfabGameController.Totalsats"], 13)
      << "a failure books nothing";
  ExpectNoSecrets(wallet, {kApiKey});

  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  WriteSettings();
  const GameRun launch = RunScenario("wallet_restart_launch", dir_);
  ASSERT_EQ(launch.end.value("ok", false), true) << launch.end.dump();
  EXPECT_EQ(launch.snapshots.back()["device"]["walletWaiting"], true);
  EXPECT_EQ(launch.snapshots.back()["prefs"]["walletPendingAmount"], 9.0);
  const GameRun answer = RunScenario("wallet_restart_answer", dir_);
  ASSERT_EQ(answer.end.value("ok", false), true) << answer.end.dump();
  EXPECT_EQ(answer.snapshots.back()["fields"]["PlayfabGameController.Totalsats"], 11);
  EXPECT_TRUE(answer.snapshots.back()["prefs"]["walletPendingAmount"].is_null());
}

}  // namespace
