// The cash-out road played by the game binary: payment-service login through the browser stand-in,
// withdrawals up to the day's cap, the cash-out timer against phone and title clocks, the wallet app
// (also across a restart), and no secret in any log line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Starts the game headless on scripted scenarios and checks the JSON lines it prints. GameCommand
// builds the shell command, a pipe delivers the output, and TakeLine sorts each line into a
// GameRun: snapshots of the state, log texts and the closing line with its ok flag. The fixture
// gives each test a fresh data folder with a settings file. Scenarios run one after another on the
// same folder play a restart of the game, so their order within a test matters: the later one
// finds the prefs the earlier one left.
constexpr const char* kApiKey = "wallet-key-5f3c9a";

// The result of one game process, with snapshots and logs in the order they were printed. The end
// stays null when the output held neither an end nor an error line; reading "ok" from a null
// throws, which also fails the test.
struct GameRun {
  std::vector<json> snapshots;
  std::vector<std::string> logs;
  json end;
};

// The data folder goes into the shell command without quotes, so its path must hold no spaces or
// shell characters. The extra text is placed as it is, before the redirection, and the caller
// quotes what needs it. Standard error is dropped, so it cannot mix into the JSON lines.
std::string GameCommand(const std::string& name, const std::filesystem::path& dataDir,
                        const std::string& extra = "") {
  return std::string(WRIGGLO_BINARY) + " --headless --script " WRIGGLO_SOURCE_DIR "/assets/scenarios/" +
         name + ".json --data-dir " + dataDir.string() + extra + " 2>/dev/null";
}

// Takes one output line of a run; true when it ended the run.
bool TakeLine(GameRun& run, const std::string& text) {
  // With exceptions off, text that is not JSON yields a discarded value instead of a throw, and
  // the line is skipped.
  json line = json::parse(text, nullptr, false);
  if (line.is_discarded()) return false;
  const std::string kind = line.value("kind", "");
  if (kind == "snapshot") run.snapshots.push_back(line);
  if (kind == "log") run.logs.push_back(line.value("text", ""));
  // An error is kept as the end, so its text shows up when the test fails on "ok", but it does not
  // stop the reading: only "end" returns true.
  if (kind == "end" || kind == "error") run.end = line;
  return kind == "end";
}

// Reads until the game closes its output and splits the text afterwards, so it cannot be used
// where a test must act while the game runs. If the pipe cannot be opened, the returned run is
// empty.
GameRun RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    // Waits for the process to finish. Its exit status is not used; the end line decides whether
    // the run went well.
    pclose(pipe);
  }
  GameRun run;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    // A last line without a newline still counts. For "ab\ncd" the first pass takes "ab" and sets
    // start to 3; the second finds no newline, takes "cd" up to 5 and sets start to 6, which ends
    // the loop.
    if (end == std::string::npos) end = out.size();
    TakeLine(run, out.substr(start, end - start));
    start = end + 1;
  }
  return run;
}

// Returns only after the game has exited, so two calls on one folder never overlap.
GameRun RunScenario(const std::string& name, const std::filesystem::path& dataDir) {
  return RunCommand(GameCommand(name, dataDir));
}

// Single quotes around a link for the shell (a link has no quote of its own: the game refuses those).
std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// GoogleTest builds a new fixture object for each test, so nothing but the folder on disk links
// the runs within a test.
class CashoutRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run side by side apart. Tests within one process
    // share the name, which is why the folder is removed before it is created.
    dir_ = std::filesystem::temp_directory_path() / ("wrigglo-cashout-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    WriteSettings();
  }
  // The key is spliced into the JSON text without escaping, so it must hold no quote or backslash.
  // The temporary stream closes at the end of the statement, so the file is complete before a game
  // starts. The folder must exist already.
  void WriteSettings() {
    // The runs fund the player with the client's own "addPoint", which the local title then allows.
    std::ofstream(dir_ / "settings.json")
        << R"({"wallet": {"apiKey": ")" << kApiKey << R"("}, "backend": {"localClientGrants": true}})";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Looks at the "log" lines of the run. The secrets passed in must not be empty, since an empty
  // string is found in every line.
  static void ExpectNoSecrets(const GameRun& run, const std::vector<std::string>& secrets) {
    for (const std::string& line : run.logs) {
      for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
      // These fixed markers catch secrets whose values the test does not know, by the header or
      // parameter name that would stand next to them.
      for (const char* marker : {"code=", "code_verifier", "@zbd.local", "X-Authorization", "SessionTicket"})
        EXPECT_EQ(line.find(marker), std::string::npos) << line;
    }
  }
  std::filesystem::path dir_;
};

TEST_F(CashoutRun, LoginWithdrawalsAndTheTimer) {
  // The run is const, so its snapshots are read with the const operator[], which needs the key to
  // be there. A pref that is not set must therefore appear in the snapshot as null, not be left
  // out.
  const GameRun run = RunScenario("cashout_road", dir_);
  ASSERT_EQ(run.end.value("ok", false), true) << run.end.dump();
  ASSERT_EQ(run.snapshots.size(), 9u);
  // Copied now because the pref is already null in the next snapshot, while the log check at the
  // end still needs the value.
  const std::string verifier = run.snapshots[0]["prefs"]["verifier"];
  EXPECT_EQ(verifier.size(), 43u);
  EXPECT_EQ(run.snapshots[0]["device"]["openedUrls"].size(), 1u);
  EXPECT_EQ(run.snapshots[1]["fields"]["ZBDLoginController.LoggedIn"], true);
  EXPECT_TRUE(run.snapshots[1]["prefs"]["verifier"].is_null()) << "used once";

  // The bar shows the sum withdrawn against the cap of 200: 80 first, which fills 80 / 200 = 0.4,
  // then 150 after 70 more, then 200. The last withdrawal is 50, just what 200 - 150 leaves.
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
  // The button was still open in the snapshot before, with the bar at 200/200, so the full bar
  // alone does not close it.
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
  // The amount reaches the wallet app as text and as a whole number. The fraction is cut, not
  // rounded: 7.9 would round to 8, and the points would then be 12 instead of 13.
  EXPECT_EQ(paid["device"]["walletLaunches"][0]["amount"], "7");
  EXPECT_EQ(wallet.snapshots[2]["fields"]["PlayfabGameController.Totalsats"], 13)
      << "a failure books nothing";
  ExpectNoSecrets(wallet, {kApiKey});

  // The restart part begins with an empty folder, so nothing from the first part can count in it.
  // That also deletes the settings, which must be written again before the next run.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  WriteSettings();
  const GameRun launch = RunScenario("wallet_restart_launch", dir_);
  ASSERT_EQ(launch.end.value("ok", false), true) << launch.end.dump();
  EXPECT_EQ(launch.snapshots.back()["device"]["walletWaiting"], true);
  // The JSON library compares numbers by value, so a stored 9 and a stored 9.0 both match.
  EXPECT_EQ(launch.snapshots.back()["prefs"]["walletPendingAmount"], 9.0);
  // A second process on the same folder: it knows of the launch only through the pending amount
  // left in the prefs.
  const GameRun answer = RunScenario("wallet_restart_answer", dir_);
  ASSERT_EQ(answer.end.value("ok", false), true) << answer.end.dump();
  EXPECT_EQ(answer.snapshots.back()["fields"]["PlayfabGameController.Totalsats"], 11);
  EXPECT_TRUE(answer.snapshots.back()["prefs"]["walletPendingAmount"].is_null());
}

// The two-phase roads of a wallet-app withdrawal, each from a cold start of the game: the wallet app's
// answer is kept until the title has booked it, and only the booking settles it.
TEST_F(CashoutRun, AWalletAnswerBeforeTheLoginIsBookedOnceAfterIt) {
  // Leaves a launch of 9 sats pending in the data folder; the answer in the next scenario belongs
  // to it.
  ASSERT_EQ(RunScenario("wallet_restart_launch", dir_).end.value("ok", false), true);
  const GameRun run = RunScenario("wallet_answer_before_login", dir_);
  ASSERT_EQ(run.end.value("ok", false), true) << run.end.dump();
  ASSERT_EQ(run.snapshots.size(), 3u);
  const json& early = run.snapshots[0];
  EXPECT_EQ(early["fields"]["PlayfabGameController.LoggedIn"], false) << "the answer came before the login";
  EXPECT_TRUE(early["prefs"]["walletPendingAmount"].is_null()) << "moved into the booking";
  // The pref holds the bookings as JSON text inside a string, so it has to be parsed a second
  // time. The amount now lies here and no longer in the pending pref, so it is recorded in one
  // place only.
  const json waiting = json::parse(early["prefs"]["walletBookings"].get<std::string>());
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0]["transactionId"], "tx-88");
  EXPECT_EQ(waiting[0]["amount"], 9);
  const json& booked = run.snapshots[1];
  EXPECT_EQ(booked["fields"]["PlayfabGameController.Totalsats"], 11);
  EXPECT_TRUE(booked["prefs"]["walletBookings"].is_null());
  // Settled ids are kept as text, one per line, each closed by a newline.
  EXPECT_EQ(booked["prefs"]["walletSettledIds"], "tx-88\n");
  // Booked a second time, the same 9 sats would bring 11 down to 2.
  EXPECT_EQ(run.snapshots[2]["fields"]["PlayfabGameController.Totalsats"], 11) << "the same answer again";
}

TEST_F(CashoutRun, ARefusedBookingWaitsWithItsReasonAndNothingIsPaidTwice) {
  const GameRun run = RunScenario("wallet_refusal", dir_);
  ASSERT_EQ(run.end.value("ok", false), true) << run.end.dump();
  ASSERT_EQ(run.snapshots.size(), 4u);
  const std::string body = "OnlineController/WithdrawPage/WalletScreen/MessagePanel/Body.text";
  const std::string header = "OnlineController/WithdrawPage/WalletScreen/MessagePanel/Header.text";
  const json& refused = run.snapshots[0];
  // The full 20 remain, because a refused booking takes no points.
  EXPECT_EQ(refused["fields"]["PlayfabGameController.Totalsats"], 20);
  EXPECT_EQ(refused["fields"][header], "Withdrawal Pending");
  // Only the first line of the body is fixed here; the reason follows after the newline.
  EXPECT_TRUE(refused["fields"][body].get<std::string>().starts_with(
      "Your withdrawal of 9 sats is waiting to be booked\n"));
  EXPECT_TRUE(refused["prefs"]["walletSettledIds"].is_null());
  const json& again = run.snapshots[1];
  EXPECT_EQ(again["fields"]["OnlineController/WithdrawPage/WalletScreen/AmountPanel.active"], false);
  EXPECT_EQ(again["fields"][body], refused["fields"][body]) << "the wallet screen shows what waits";
  // The list covers the whole run, so a size of 1 here and in the last snapshot means that only
  // the first launch ever took place.
  EXPECT_EQ(again["device"]["walletLaunches"].size(), 1u) << "nothing more is handed to the wallet app";
  EXPECT_TRUE(again["prefs"]["walletPendingAmount"].is_null());
  const json& booked = run.snapshots[2];
  // The waiting 9 sats are now taken: 20 - 9 = 11. The last snapshot shows 11 again, so the
  // booking was made once.
  EXPECT_EQ(booked["fields"]["PlayfabGameController.Totalsats"], 11) << "booked when the screen opened again";
  EXPECT_EQ(booked["fields"][header], "Transaction Successful");
  EXPECT_TRUE(booked["prefs"]["walletBookings"].is_null());
  EXPECT_EQ(run.snapshots[3]["fields"]["PlayfabGameController.Totalsats"], 11);
  EXPECT_EQ(run.snapshots[3]["device"]["walletLaunches"].size(), 1u);
}

TEST_F(CashoutRun, ABookingWithoutNetworkIsMadeAfterTheRestartOnce) {
  const GameRun offline = RunScenario("wallet_network_launch", dir_);
  ASSERT_EQ(offline.end.value("ok", false), true) << offline.end.dump();
  // Three values together describe a booking that waits: the points are untouched, the booking is
  // stored, and no id is settled yet.
  const json& waiting = offline.snapshots.back();
  EXPECT_EQ(waiting["fields"]["PlayfabGameController.Totalsats"], 20);
  EXPECT_EQ(waiting["fields"]["OnlineController/WithdrawPage/WalletScreen/MessagePanel/Body.text"],
            "Your withdrawal of 9 sats is waiting to be booked\nNo connection to the server");
  EXPECT_FALSE(waiting["prefs"]["walletBookings"].is_null());
  EXPECT_TRUE(waiting["prefs"]["walletSettledIds"].is_null());
  // The new process has only the stored booking to work from. Its first snapshot still shows it;
  // the second shows the points at 11, the booking gone and its id settled.
  const GameRun online = RunScenario("wallet_network_booked", dir_);
  ASSERT_EQ(online.end.value("ok", false), true) << online.end.dump();
  ASSERT_EQ(online.snapshots.size(), 2u);
  EXPECT_FALSE(online.snapshots[0]["prefs"]["walletBookings"].is_null()) << "kept across the restart";
  EXPECT_EQ(online.snapshots[1]["fields"]["PlayfabGameController.Totalsats"], 11);
  EXPECT_TRUE(online.snapshots[1]["prefs"]["walletBookings"].is_null());
  EXPECT_EQ(online.snapshots[1]["prefs"]["walletSettledIds"], "tx-n1\n");
}

TEST_F(CashoutRun, ASuccessWithoutATransactionIdIsNotShownAsOneAndBooksNothing) {
  const GameRun run = RunScenario("wallet_empty_id", dir_);
  ASSERT_EQ(run.end.value("ok", false), true) << run.end.dump();
  // The pending amount stays and no booking appears, so the launch is still open and no points are
  // taken.
  const json& s = run.snapshots.back();
  EXPECT_EQ(s["fields"]["PlayfabGameController.Totalsats"], 20);
  EXPECT_EQ(s["fields"]["OnlineController/WithdrawPage/WalletScreen/MessagePanel/Header.text"],
            "Transaction Not Confirmed");
  EXPECT_EQ(s["prefs"]["walletPendingAmount"], 9.0) << "that launch may still answer with an id";
  EXPECT_TRUE(s["prefs"]["walletBookings"].is_null());
}

// The payment-service login that comes back through the link scheme: at a cold start the link is the
// launch address and waits for the backend login; a second start hands it to the running game.
TEST_F(CashoutRun, ThePaymentServiceLinkCompletesAtAColdStartThroughTheDeepLinkFlag) {
  // The first process ends with the login half done. The link the browser would return to is taken
  // from its last snapshot and given to the next process.
  const GameRun left = RunScenario("zbd_link_leave", dir_);
  ASSERT_EQ(left.end.value("ok", false), true) << left.end.dump();
  const std::string link = left.snapshots.back()["device"]["browserReturn"];
  // The cut at the end of this test relies on this check: npos + 5 would wrap around to 4 and pick
  // an unrelated piece of the link.
  ASSERT_NE(link.find("code="), std::string::npos) << link;
  const GameRun cold = RunCommand(GameCommand("zbd_link_cold_start", dir_, " --deeplink " + Quoted(link)));
  ASSERT_EQ(cold.end.value("ok", false), true) << cold.end.dump();
  ASSERT_EQ(cold.snapshots.size(), 2u);
  EXPECT_EQ(cold.snapshots[0]["fields"]["PlayfabGameController.LoggedIn"], false);
  EXPECT_FALSE(cold.snapshots[0]["prefs"]["verifier"].is_null()) << "kept until the exchange is answered";
  EXPECT_EQ(cold.snapshots[1]["fields"]["ZBDLoginController.LoggedIn"], true);
  EXPECT_TRUE(cold.snapshots[1]["prefs"]["verifier"].is_null());
  EXPECT_TRUE(cold.snapshots[1]["prefs"]["state"].is_null());
  // Skips the 5 characters of "code=" and searches the logs for the next 20. A part of the code is
  // enough to find it, even where a log line shortens it.
  ExpectNoSecrets(cold, {link.substr(link.find("code=") + 5, 20)});
}

// The desktop's road: the handler that scripts/install-desktop-handler.sh registers for the link scheme
// is started with the link while the game runs on the default data folder, and hands the link over.
TEST_F(CashoutRun, TheSchemeHandlerHandsTheLinkToTheRunningGameAndEnds) {
  // Both XDG folders lie inside the test's own folder, so the script does not register its handler
  // in the user's real desktop settings.
  const std::filesystem::path xdg = dir_ / "xdg";
  const std::string env =
      "XDG_DATA_HOME=" + (xdg / "data").string() + " XDG_CONFIG_HOME=" + (xdg / "config").string() + " ";
  ASSERT_EQ(std::system(
                (env + WRIGGLO_SOURCE_DIR "/scripts/install-desktop-handler.sh " WRIGGLO_BINARY " >/dev/null")
                    .c_str()),
            0);
  std::string exec;
  {
    std::ifstream desktop(xdg / "data" / "applications" / "wrigglo3d.desktop");
    bool scheme = false;
    for (std::string line; std::getline(desktop, line);) {
      // Drops the 5 characters of "Exec=" and keeps the command, which is run further below.
      if (line.starts_with("Exec=")) exec = line.substr(5);
      scheme = scheme || line == "MimeType=x-scheme-handler/wrigglo3d;";
    }
    EXPECT_TRUE(scheme);
  }
  // The exact match also guarantees that %u is there to be replaced by the link later.
  ASSERT_EQ(exec, std::string(WRIGGLO_BINARY) + " --deeplink %u");
  {
    FILE* query = popen((env + "xdg-mime query default x-scheme-handler/wrigglo3d").c_str(), "r");
    ASSERT_NE(query, nullptr);
    std::array<char, 256> line{};
    // The result is kept until the pipe is closed, so a failed read is reported only after the
    // query process has been waited for.
    const bool read = fgets(line.data(), static_cast<int>(line.size()), query) != nullptr;
    pclose(query);
    EXPECT_TRUE(read);
    EXPECT_EQ(std::string(line.data()), "wrigglo3d.desktop\n");
  }

  const std::filesystem::path data = xdg / "data" / "wrigglo3d";  // the game's default data folder
  std::filesystem::create_directories(data);
  // The game gets this folder by flag, while the handler's command names none and finds it through
  // XDG_DATA_HOME. Both must use the same folder to meet.
  std::filesystem::copy_file(dir_ / "settings.json", data / "settings.json");
  GameRun running;
  // The pipe is read line by line here, because the game must still be running when the handler
  // starts.
  FILE* game = popen(GameCommand("zbd_link_running_game", data).c_str(), "r");
  ASSERT_NE(game, nullptr);
  // A line has to fit into 65,535 characters. fgets would return a longer one in pieces, which are
  // not valid JSON, and TakeLine would skip them.
  std::array<char, 65536> buf{};
  std::string link;
  // Stops at the first snapshot that carries a link, or when the game ends or closes its output
  // without one.
  while (link.empty() && fgets(buf.data(), static_cast<int>(buf.size()), game)) {
    if (TakeLine(running, buf.data())) break;
    if (!running.snapshots.empty()) link = running.snapshots.back()["device"]["browserReturn"];
  }
  ASSERT_FALSE(link.empty()) << running.end.dump();
  EXPECT_EQ(running.snapshots.back()["fields"]["ZBDLoginController.LoggedIn"], false);

  // What the desktop runs for the link; it must end at once (the time limit only guards the test).
  const std::string handler =
      env + "timeout 20 " + exec.replace(exec.find("%u"), 2, Quoted(link)) + " 2>/dev/null";
  std::string said;
  if (FILE* pipe = popen(handler.c_str(), "r")) {
    while (fgets(buf.data(), static_cast<int>(buf.size()), pipe)) said += buf.data();
    // When the time runs out, timeout exits with 124, so a handler that hangs fails here.
    EXPECT_EQ(pclose(pipe), 0);
  }
  EXPECT_EQ(said, "The link was handed to the running game.\n") << "the second start runs no game";

  // Goes on where the first loop stopped and adds to the same run, so the snapshot count below
  // includes the one read before the handler.
  while (fgets(buf.data(), static_cast<int>(buf.size()), game))
    if (TakeLine(running, buf.data())) break;
  // Waits until the game has exited. The check for the socket file must come after it, since the
  // file may still exist while the game shuts down.
  pclose(game);
  ASSERT_EQ(running.end.value("ok", false), true) << running.end.dump();
  ASSERT_EQ(running.snapshots.size(), 2u);
  EXPECT_EQ(running.snapshots[1]["fields"]["ZBDLoginController.LoggedIn"], true) << "taken as a warm link";
  EXPECT_TRUE(running.snapshots[1]["prefs"]["state"].is_null());
  const auto socket = data / "run" / "deeplink.sock";
  // symlink_status looks at the entry itself and does not follow it, so even a link pointing
  // nowhere would count as left over.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(socket))) << "removed at the end";
}

}  // namespace
