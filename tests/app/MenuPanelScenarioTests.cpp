// The menu panels' scenario scripts (assets/scenarios/), each run by the game binary on fresh data
// directories. Where two phones meet one title (referrals, a second device of one account), their data
// directories share a local title store through the setting "backend.localDb".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/TitleDatabase.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Plays scenario scripts in the game binary as child processes and checks the JSON lines they
// print. A test makes its data directories with Phone, hands them to Play, and reads the returned
// snapshots through Field. Directories made in one test point at the same title store, so what one
// run books there is still there for the next, and a directory played twice keeps its own files as
// well. Snapshots are stored in the order printed, so the indexes in the tests depend on the order
// in which each script takes them.
struct Played {
  std::vector<json> snapshots;
  std::vector<std::string> logs;
  json end;
  // Looks for the fragment anywhere in a single log text. "Share Reward: Granted" is not found in
  // "Share Reward: Already Granted", which lets the tests tell the two answers apart.
  bool Logged(const std::string& fragment) const {
    for (const std::string& l : logs)
      if (l.find(fragment) != std::string::npos) return true;
    return false;
  }
};

// Gives each test its own root directory, with the phones' directories and the shared store inside
// it, so nothing carries over from one test to the next.
class MenuPanelScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate
    // directories. Process ids are reused, so a directory left by an interrupted run is removed
    // before this one is created.
    root_ = fs::temp_directory_path() / ("wrigglo-panels-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A phone: a data directory whose title store is the shared one, with extra settings.
  fs::path Phone(const std::string& name, json backend = json::object()) {
    const fs::path dir = root_ / name;
    fs::create_directories(dir);
    // Set after the caller's settings are taken in, so every phone of a test gets the shared store
    // even if the caller passed a "localDb" of its own. The argument is a copy, so the caller's
    // object stays as it was.
    backend["localDb"] = (root_ / "title.sqlite3").string();
    // The stream is a temporary that closes at the end of this statement, so the settings are
    // fully written before a game can start on the directory.
    std::ofstream(dir / "settings.json") << json{{"backend", backend}}.dump();
    return dir;
  }

  // Runs a script of assets/scenarios/, with each "{{KEY}}" replaced by its value.
  Played Play(const std::string& script, const fs::path& dir,
              const std::vector<std::pair<std::string, std::string>>& with = {},
              const std::string& flags = "") {
    std::ifstream in(std::string(WRIGGLO_SOURCE_DIR) + "/assets/scenarios/" + script);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    for (const auto& [key, value] : with) {
      const std::string marker = "{{" + key + "}}";
      // The search goes on behind the inserted value, so a value that contains its own marker is
      // not expanded again and the loop ends. With CODE given, each "{{CODE}}" in the script is
      // replaced, not just the first.
      for (size_t at = body.find(marker); at != std::string::npos; at = body.find(marker, at + value.size()))
        body.replace(at, marker.size(), value);
    }
    // The filled-in script lies in the phone's own directory, so two phones can play the same
    // script with different values. Playing it again on one phone overwrites the earlier copy.
    const fs::path file = dir / ("script-" + script);
    std::ofstream(file) << body;

    Played run;
    // The flags are appended as they are, so a non-empty value must begin with a blank, as "
    // --dev-keys" does. Error output is dropped, which leaves only standard output to be parsed.
    const std::string command = std::string(WRIGGLO_BINARY) + " --headless --script " + file.string() +
                                " --data-dir " + dir.string() + flags + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buf[4096];
      while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
      // Waits for the game to exit, so a following Play or a direct look into the store comes
      // after this run has ended. The exit status is not used: the "end" line decides whether the
      // script succeeded.
      pclose(pipe);
    }
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      // With exceptions switched off, a line that is not JSON comes back as discarded and is
      // skipped, so plain text among the output does no harm.
      json j = json::parse(line, nullptr, false);
      if (j.is_discarded()) continue;
      const std::string kind = j.value("kind", "");
      if (kind == "snapshot") run.snapshots.push_back(j);
      if (kind == "log") run.logs.push_back(j.value("text", ""));
      if (kind == "end") run.end = j;
      // Records the failure without leaving the loop, so the snapshots and logs after an error are
      // still collected.
      if (kind == "error") ADD_FAILURE() << script << ": " << j.dump();
    }
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns Played. The message carries at most the last 3000 characters of output: of
    // 5000, those from position 2000 on.
    EXPECT_EQ(run.end.value("ok", false), true) << script << "\n"
                                                << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
    return run;
  }

  // The key is one flat string, object path and property together, and not a path to be walked.
  // The snapshot is const, so the lookup adds nothing and the key must be present.
  static json Field(const json& snapshot, const std::string& key) { return snapshot["fields"][key]; }

  fs::path root_;
};

// Alice's run has to come first, because Bob's script needs the code read from her snapshot. Her
// second run then shows both the refusal of her own code and the reward that Bob's redemption
// booked for her in the shared store.
TEST_F(MenuPanelScenario, AFriendsCodePaysBothOnceAndOwnCodesAreRefused) {
  const fs::path alice = Phone("alice"), bob = Phone("bob");
  Played first = Play("referral_code.json", alice);
  ASSERT_EQ(first.snapshots.size(), 1u);
  const std::string code = Field(first.snapshots[0], "ReferralCodeDemo.referralCode");
  ASSERT_EQ(code.size(), 16u);
  EXPECT_NE(first.snapshots[0]["device"]["clipboard"].get<std::string>().find("Referral code: " + code),
            std::string::npos);

  Played redeem = Play("referral_redeem.json", bob, {{"CODE", code}});
  ASSERT_EQ(redeem.snapshots.size(), 4u);
  EXPECT_EQ(Field(redeem.snapshots[0], "ReferralCodeDemo.redeeming"), true);
  EXPECT_EQ(Field(redeem.snapshots[0], "OnlineController/ReferPage/RedeemGroup/RedeemButton.interactable"),
            false)
      << "locked while the call is out";
  EXPECT_EQ(Field(redeem.snapshots[1], "PlayfabGameController.Totalsats"), 50);
  EXPECT_EQ(Field(redeem.snapshots[1], "OnlineController/ReferPage/RedeemedPanel.active"), true);
  EXPECT_EQ(Field(redeem.snapshots[1], "OnlineController/ReferPage/RedeemGroup.active"), false);
  EXPECT_EQ(Field(redeem.snapshots[2], "OnlineController/ReferPage/RedeemGroup/Message.text"),
            "You have already redeemed a referral code.");
  // Still 50 after the second attempt: the refusal must come without another payment.
  EXPECT_EQ(Field(redeem.snapshots[2], "PlayfabGameController.Totalsats"), 50);
  EXPECT_EQ(Field(redeem.snapshots[3], "OnlineController/ReferPage/RedeemGroup/Message.text"), "")
      << "a message stays 3 seconds";

  // Alice types her own code in lower case with blanks.
  std::string typed = " ";
  // A blank follows every fourth character, so "ABCDEFGH" would become " abcd efgh ". Getting the
  // own-code message, and not one about an unknown code, shows that case and blanks do not matter.
  // The cast to unsigned char is needed because tolower is undefined for negative values.
  for (size_t i = 0; i < code.size(); ++i) {
    typed += static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
    if (i % 4 == 3) typed += ' ';
  }
  Played own = Play("referral_redeem.json", alice, {{"CODE", typed}});
  ASSERT_EQ(own.snapshots.size(), 4u);
  EXPECT_EQ(Field(own.snapshots[1], "OnlineController/ReferPage/RedeemGroup/Message.text"),
            "You cannot redeem your own referral code.");
  EXPECT_EQ(Field(own.snapshots[1], "PlayfabGameController.Totalsats"), 50)
      << "the friend's reward is Alice's";
}

// Covers both places that remember a visit: the phone's preferences and the title's store. The
// second device starts without the former, so only the store can stop a second payment there.
TEST_F(MenuPanelScenario, ALinkVisitPaysTenOncePerAccountAcrossDevices) {
  const fs::path phone = Phone("phone");
  Played first = Play("share_and_visit.json", phone);
  ASSERT_EQ(first.snapshots.size(), 2u);
  const json& s = first.snapshots[0];
  EXPECT_EQ(s["device"]["clipboard"], Field(s, "ReferralCodeDemo.referralCode"))
      << "the code is on the clipboard";
  ASSERT_EQ(s["device"]["shares"].size(), 1u);
  EXPECT_NE(s["device"]["shares"][0]["text"].get<std::string>().find("Referral code: "), std::string::npos);
  EXPECT_EQ(s["device"]["openedUrls"].back(), "https://wrigglo.games/community");
  EXPECT_EQ(Field(s, "PlayfabGameController.Totalsats"), 10);
  EXPECT_EQ(s["prefs"]["https://wrigglo.games/community"], 1);
  EXPECT_EQ(Field(s, "OnlineController/SharePage/CommunityLink/Check.active"), true);
  EXPECT_EQ(Field(first.snapshots[1], "PlayfabGameController.Totalsats"), 10)
      << "a second visit pays nothing";
  EXPECT_TRUE(first.Logged("Share Reward: Granted"));
  EXPECT_TRUE(first.Logged("Share Reward: Already Granted"));

  // A second device of the same account: the same device id, fresh preferences.
  const fs::path tablet = Phone("tablet");
  // Must follow the first run, since Phone writes only the settings and the game itself leaves the
  // device id. Nothing else is copied, so the tablet is the same account with no record of the
  // visit.
  fs::copy_file(phone / "device_id", tablet / "device_id");
  Played second = Play("share_and_visit.json", tablet);
  ASSERT_EQ(second.snapshots.size(), 2u);
  // 10 and not 20: the account's balance is visible on the tablet, and the visit made there added
  // nothing to it.
  EXPECT_EQ(Field(second.snapshots[0], "PlayfabGameController.Totalsats"), 10);
  EXPECT_EQ(second.snapshots[0]["prefs"]["https://wrigglo.games/community"], 1)
      << "the title's answer is kept";
  EXPECT_FALSE(second.Logged("Share Reward: Granted"));
}

TEST_F(MenuPanelScenario, TheTournamentTutorialNoticeOfferFeeStandingsAndCountdown) {
  // The script grants itself the Zorit of earlier wins, which only a title that allows client grants
  // books.
  Played run = Play("tournament.json", Phone("player", {{"localClientGrants", true}}));
  ASSERT_EQ(run.snapshots.size(), 6u);
  EXPECT_TRUE(run.Logged("Failed to post score to leaderboard: "))
      << "an unenrolled player's post is refused";
  // The snapshots are not const here, so a preference that was never written reads as null instead
  // of breaking the lookup. The value then goes from null to 1 to 2 over the three tutorial
  // snapshots.
  EXPECT_TRUE(run.snapshots[0]["prefs"]["TutorailData"].is_null());
  EXPECT_EQ(run.snapshots[1]["prefs"]["TutorailData"], 1);
  EXPECT_EQ(run.snapshots[2]["prefs"]["TutorailData"], 2);
  EXPECT_EQ(Field(run.snapshots[2], "OnlineController/TournamentPage.active"), false);

  // The next three snapshots step through the page's states: too little Zorit, enough to pay, and
  // entered. The first two take the fee from both sides, 9.99 being refused and exactly 10 being
  // enough.
  const json& low = run.snapshots[3];
  EXPECT_EQ(Field(low, "OnlineController/TournamentPage/Screen/LowBalance.active"), true) << "9.99 Zorit";
  EXPECT_EQ(Field(low, "OnlineController/TournamentPage/Screen/EntryOffer.active"), false);
  EXPECT_EQ(Field(low, "OnlineController/TournamentPage/Screen/Standings.active"), false);
  EXPECT_EQ(Field(low, "OnlineController/TournamentPage/Screen/LowBalance/Text.text"),
            "10 Zorit \nneeds to participate");

  const json& offer = run.snapshots[4];
  EXPECT_EQ(offer["prefs"]["zorit"], 10.0);
  EXPECT_EQ(Field(offer, "OnlineController/TournamentPage/Screen/EntryOffer.active"), true);
  EXPECT_EQ(Field(offer, "OnlineController/TournamentPage/Screen/LowBalance.active"), false);
  EXPECT_EQ(Field(offer, "OnlineController/TournamentPage/Screen/EntryOffer/PayButton/Label.text"),
            "Pay 10 Zorit");

  const json& in = run.snapshots[5];
  EXPECT_EQ(in["prefs"]["zorit"], 0.0) << "the weekly fee of 10 was taken";
  EXPECT_EQ(Field(in, "PlayfabGameController.tournamentType"), "WEEKLY");
  EXPECT_EQ(Field(in, "OnlineController/TournamentPage/Screen/Standings.active"), true);
  EXPECT_EQ(Field(in, "OnlineController/TournamentPage/Screen/Standings/Me/Rank.text"), "1.");

  // The weekly statistic resets on Monday 00:00 UTC; the countdown counts to the title's next reset.
  using namespace std::chrono;
  const auto today = floor<days>(system_clock::now());
  const weekday wd{today};
  // Monday is 1 and Sunday 7 in the ISO encoding, so the step is 7 days on a Monday, 5 on a
  // Wednesday and 1 on a Sunday. It is never 0: on a Monday the target is the following one, as
  // today's reset has already passed.
  const sys_days monday = today + days(8 - wd.iso_encoding());
  const year_month_day ymd{monday};
  char iso[32];
  std::snprintf(iso, sizeof iso, "%04d-%02u-%02uT00:00:00Z", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  EXPECT_EQ(Field(in, "MyLeaderboardManager.countdownTarget"), std::string(iso));
  // The cast to days below cuts off the fraction, as the display must. On a Wednesday at noon 4.5
  // days are left, which gives "04 :".
  const auto left = duration_cast<seconds>(monday - system_clock::now());
  char days_text[16];
  std::snprintf(days_text, sizeof days_text, "%02d :", static_cast<int>(duration_cast<days>(left).count()));
  EXPECT_EQ(Field(in, "OnlineController/TournamentPage/Screen/Standings/Countdown/Days.text"), days_text);
  EXPECT_EQ(Field(in, "Canvas/MainMenu/BalanceHeader/LeaderboardTimer/Days.text"), days_text) << "mirrored";
}

// The draws are fixed by the seed and used up in order, paid or not. The balance goes 0, 15 after
// the first claim, still 15 after the two abandoned spins (20 and 5), 40 after the 25 and 60 after
// the last 20.
TEST_F(MenuPanelScenario, TheWheelPaysWhatItShowsOnceAndNothingOnClose) {
  // Seed 5: the title's draws are piece 4 (15 sats), 6 (20), 2 (5), 1 (25) and 6 (20) of
  // assets/config/wheel.json.
  Played run = Play("fortune_wheel.json", Phone("spinner", {{"localWheelSeed", 5}}));
  ASSERT_EQ(run.snapshots.size(), 12u);
  // In wheel order, and indexed from 0 like the draws, while the pieces are named from 1. Draw 4
  // is therefore shown[4], "15", on the object "Piece 5".
  const char* shown[] = {"10", "25", "5", "50", "15", "100", "20", "2"};
  for (int i = 0; i < 8; ++i) {
    const std::string piece =
        "OnlineController/WheelPage/WheelArea/Wheel/Piece " + std::to_string(i + 1) + "/Content/Amount.text";
    EXPECT_EQ(Field(run.snapshots[0], piece), shown[i]) << "every piece shows its own sats";
  }
  EXPECT_EQ(Field(run.snapshots[1], "OnlineController/WheelPage/SpinButton.interactable"), false);
  const json& won = run.snapshots[2];
  EXPECT_EQ(Field(won, "FortuneWheel.GameController.rewardIndex"), 4);
  EXPECT_EQ(Field(won, "FortuneWheel.GameController.startAngle"), -270.0)
      << "piece 4 rests under the pointer";
  EXPECT_EQ(Field(won, "OnlineController/WheelPage/Popup.active"), true);
  EXPECT_EQ(Field(won, "OnlineController/WheelPage/Popup/Card/Amount.text"), "15 sats");
  EXPECT_EQ(Field(won, "OnlineController/WheelPage/SpinButton.interactable"), false) << "until the claim";
  EXPECT_EQ(Field(won, "PlayfabGameController.Totalsats"), 0) << "nothing is paid before the claim";
  const json& claimed = run.snapshots[3];
  EXPECT_EQ(Field(claimed, "PlayfabGameController.Totalsats"), 15) << "CLAIM paid what the piece shows, once";
  EXPECT_EQ(Field(claimed, "OnlineController/WheelPage/Popup.active"), false);
  EXPECT_EQ(Field(claimed, "OnlineController/WheelPage/SpinButton.interactable"), true);
  EXPECT_EQ(Field(run.snapshots[4], "FortuneWheel.GameController.isStarted"), true) << "mid-spin";
  EXPECT_EQ(Field(run.snapshots[5], "OnlineController/WheelPage.active"), false);
  EXPECT_EQ(Field(run.snapshots[5], "PlayfabGameController.Totalsats"), 15)
      << "closed mid-spin: nothing paid";
  // The spin closed midway had already used draw 6, so this one gets the third draw, piece 2,
  // worth 5 sats.
  EXPECT_EQ(Field(run.snapshots[6], "OnlineController/WheelPage/Popup.active"), true);
  EXPECT_EQ(Field(run.snapshots[6], "FortuneWheel.GameController.wonAmount"), 5);
  EXPECT_EQ(Field(run.snapshots[7], "PlayfabGameController.Totalsats"), 15)
      << "closed before the claim: nothing";
  EXPECT_EQ(Field(run.snapshots[8], "OnlineController/WheelPage/Popup/Card/Amount.text"), "25 sats");
  EXPECT_EQ(Field(run.snapshots[9], "PlayfabGameController.Totalsats"), 40) << "claimed with the video: 25";
  EXPECT_EQ(Field(run.snapshots[9], "OnlineController/WheelPage/Status.text"), "+25 sats");
  // A claim that does not reach the title leaves the prize waiting; the next press pays it, once.
  EXPECT_EQ(Field(run.snapshots[10], "OnlineController/WheelPage/Popup.active"), true);
  EXPECT_EQ(Field(run.snapshots[10], "OnlineController/WheelPage/Status.text"),
            "The prize could not reach the server. Try again!");
  EXPECT_EQ(Field(run.snapshots[10], "PlayfabGameController.Totalsats"), 40);
  // 40 plus 20. A total of 80 would mean that the failed claim had been booked as well as the
  // repeated one.
  EXPECT_EQ(Field(run.snapshots[11], "PlayfabGameController.Totalsats"), 60) << "the fifth draw: 20 sats";
}

// A client's own grant and its own score are not money or standings: the title refuses "addPoint" and keeps
// "UpdateHighScore" as the player's record only, off every board.
TEST_F(MenuPanelScenario, AClientsOwnGrantIsRefusedAndItsOwnScoreReachesNoBoard) {
  // The game has exited by the time Play returns, so the store opened below holds the final state
  // of the run.
  Played run = Play("untrusted_client.json", Phone("phone"));
  ASSERT_EQ(run.snapshots.size(), 1u);
  EXPECT_EQ(Field(run.snapshots[0], "PlayfabGameController.Totalsats"), 0);
  EXPECT_TRUE(run.Logged("addPoint is not available to game clients"));
  EXPECT_TRUE(run.Logged("Failed to post score to leaderboard"));

  // The store the game left (which opens, so its balances add up): no entry, no board value.
  wr::server::TitleDatabase store((root_ / "title.sqlite3").string());
  wr::server::TitleDatabase::Transaction tx(store, wr::server::TitleDatabase::Access::Read);
  // COUNT gives one row even for an empty table, so Step must succeed and the value 0 is what
  // proves that nothing was booked.
  for (const char* sql : {"SELECT COUNT(*) FROM statistics", "SELECT COUNT(*) FROM ledger"}) {
    wr::server::SqlStatement q = store.Query(sql);
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.Int(0), 0) << sql;
  }
  // One phone has played on this store, so the maximum is that player's own record. Together with
  // the empty statistics table it shows that the score was stored but not ranked.
  wr::server::SqlStatement best = store.Query("SELECT MAX(high_score) FROM players");
  ASSERT_TRUE(best.Step());
  EXPECT_EQ(best.Int(0), 900) << "the player's own record is kept";
}

TEST_F(MenuPanelScenario, TheOfflinePanelFollowsTheFiveSecondChecks) {
  // The three snapshots lie before the first check, after a failed one and after a successful one,
  // so the panel has to both open and close by itself.
  Played run = Play("connectivity.json", Phone("phone"));
  ASSERT_EQ(run.snapshots.size(), 3u);
  EXPECT_EQ(Field(run.snapshots[0], "OnlineController/OfflinePanel.active"), false) << "no check before 5 s";
  EXPECT_EQ(Field(run.snapshots[1], "OnlineController/OfflinePanel.active"), true);
  EXPECT_EQ(Field(run.snapshots[1], "InternetChecking.IsConnected"), false);
  EXPECT_EQ(Field(run.snapshots[2], "OnlineController/OfflinePanel.active"), false)
      << "the next check gets through";
  EXPECT_EQ(Field(run.snapshots[2], "InternetChecking.IsConnected"), true);
}

// Typing into the referral code field is only typing: the letters of the developer keys (C opens the
// chest page, U the upgrade page) fire nothing while a field has the focus, and nothing at all without
// --dev-keys.
TEST_F(MenuPanelScenario, TypingCuInTheReferralFieldChangesNothingButTheField) {
  for (const bool devKeys : {false, true}) {
    SCOPED_TRACE(devKeys ? "--dev-keys" : "no flag");
    // Each pass uses a directory of its own, so preferences and pages from the run without the
    // flag cannot affect the run with it.
    const Played run =
        Play("dev_keys_typing.json", Phone(devKeys ? "dev" : "plain"), {}, devKeys ? " --dev-keys" : "");
    ASSERT_EQ(run.snapshots.size(), 2u);
    EXPECT_EQ(Field(run.snapshots[0], "OnlineController/ReferPage/RedeemGroup/CodeField.text"), "cu");
    EXPECT_EQ(Field(run.snapshots[0], "Canvas/Chest.active"), false);
    EXPECT_EQ(Field(run.snapshots[0], "Canvas/UpgradeUnlock.active"), false);
    // The key pressed after the field lost the focus must not reach it: the text stays "cu" in
    // both passes.
    EXPECT_EQ(Field(run.snapshots[1], "OnlineController/ReferPage/RedeemGroup/CodeField.text"), "cu");
    EXPECT_EQ(Field(run.snapshots[1], "Canvas/Chest.active"), devKeys) << "C with no field focused";
  }
}

}  // namespace

namespace {
// One script covers both states on one phone: the page is first read from the title, then shown
// again without a network. The offline rows can only match if the page read earlier was kept.
TEST_F(MenuPanelScenario, TheEarningsPageListsTheLedgerAndKeepsTheLastPageOffline) {
  const fs::path phone = Phone("phone");
  Played run = Play("earnings.json", phone);
  ASSERT_EQ(run.snapshots.size(), 2u);
  const std::string card = "OnlineController/EarningsPage/Panel/Card/";
  const json& online = run.snapshots[0];
  EXPECT_EQ(Field(online, "OnlineController/EarningsPage/Panel.active"), true) << "HISTORY opens the page";
  EXPECT_EQ(Field(online, card + "Rows/Row0/What.text"), "Share reward") << "the newest entry first";
  EXPECT_EQ(Field(online, card + "Rows/Row0/Amount.text"), "+10");
  EXPECT_EQ(Field(online, card + "Rows/Row0/Icon#Image.sprite"), "sats");
  EXPECT_EQ(Field(online, card + "Rows/Row1/What.text"), "") << "one entry only";
  // The meter counts redemptions, not income, so the 10 sats just earned leave it at 0.
  EXPECT_EQ(Field(online, card + "MeterText.text"), "REDEEMED TODAY 0/200");
  // Only the beginning is compared, because the time that follows depends on when the test runs.
  // The same holds for the "Offline: as of " check below.
  EXPECT_NE(Field(online, card + "NextDay.text").get<std::string>().find("Next redemption day in "),
            std::string::npos)
      << "counted down by the title's clock";
  EXPECT_EQ(Field(online, card + "Status.text"), "Page 1");

  // Without a network, the withdraw page's HISTORY shows the last page read, with its time.
  const json& offline = run.snapshots[1];
  EXPECT_EQ(Field(offline, card + "Rows/Row0/What.text"), "Share reward");
  EXPECT_NE(Field(offline, card + "Status.text").get<std::string>().find("Offline: as of "),
            std::string::npos)
      << Field(offline, card + "Status.text");
}
}  // namespace
