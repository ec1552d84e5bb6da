// The cash-out road: the payment-service link, the withdraw and its daily bar, the day changes, the
// cash-out timer on server time, the wallet app, notices and the database post.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/online/DateTimeText.h"
#include "game/online/DayChecker.h"
#include "game/online/FireBaseDatabaseController.h"
#include "game/online/MainScriptZoritWallet.h"
#include "game/online/OnlineWithdraw.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/TimeManger.h"
#include "game/online/Toast.h"
#include "game/online/WalletBookings.h"
#include "game/online/ZBDLoginController.h"
#include "game/online/mithdraw.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/crypto/Base64.h"
#include "platform/device/PhoneClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/game/online/BrowserGet.h"
#include "tests/game/online/OnlineFixture.h"

namespace wr::online_test {
namespace {

constexpr const char* kRedirect = "wrigglo3d://zbd-login";
// The button whose `interactable` flag tells, through WithdrawOpen, whether the cash-out wait is
// running.
constexpr const char* kWithdraw = "OnlineController/WithdrawPage/Card/WithdrawButton";

// --- Pure rules ----------------------------------------------------------------------------------

TEST(ZbdLink, ParametersAreWholeNamesMatchedWithoutCaseAndDecoded) {
  struct Case {
    const char* url;
    const char* name;
    const char* value;
  };
  // The name must match in full, so error_code does not answer for code. A plus sign becomes a
  // space and %2F a slash, while broken escapes such as %zz stay as they stand. Text after # is
  // not part of the query, the first of two equal names wins, and a missing parameter gives the
  // same empty text as an empty one.
  const Case cases[] = {
      {"wrigglo3d://zbd-login?code=abc&state=s1", "code", "abc"},
      {"wrigglo3d://zbd-login?CODE=abc&state=s1", "code", "abc"},
      {"wrigglo3d://zbd-login?error_code=x&state=s1", "code", ""},
      {"wrigglo3d://zbd-login?error_code=x&code=real", "code", "real"},
      {"wrigglo3d://zbd-login?state=a%2Fb%3D%26c+d", "state", "a/b=&c d"},
      {"wrigglo3d://zbd-login?state=%zz%4", "state", "%zz%4"},
      {"wrigglo3d://zbd-login?code=&state=s", "code", ""},
      {"wrigglo3d://zbd-login?code", "code", ""},
      {"wrigglo3d://zbd-login", "code", ""},
      {"wrigglo3d://zbd-login?code=abc#state=frag", "state", ""},
      {"wrigglo3d://zbd-login?x=1&code=c2&code=c3", "code", "c2"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZBDLoginController::getParam(c.url, c.name), c.value) << c.url;
}

TEST(ZbdLink, OnlyAnAddressStartingWithTheRedirectIsAnAnswer) {
  // After the redirect the address has to end or go on with its query. A plain prefix comparison
  // would also take "zbd-login-evil", and with an empty redirect it would take every address.
  EXPECT_TRUE(ZBDLoginController::IsRedirect("wrigglo3d://zbd-login?code=1", kRedirect));
  EXPECT_TRUE(ZBDLoginController::IsRedirect("wrigglo3d://zbd-login", kRedirect));
  EXPECT_FALSE(ZBDLoginController::IsRedirect("wrigglo3d://zbd-login-evil?code=1", kRedirect));
  EXPECT_FALSE(
      ZBDLoginController::IsRedirect("https://evil.example/?r=wrigglo3d://zbd-login?code=1", kRedirect));
  EXPECT_FALSE(ZBDLoginController::IsRedirect("WRIGGLO3D://zbd-login?code=1", kRedirect));
  EXPECT_FALSE(ZBDLoginController::IsRedirect("wrigglo3d://zbd-login?code=1", ""));
}

TEST(ZbdLink, PkceFollowsRfc7636) {
  // The example of RFC 7636: 32 octets make 44 Base64 characters, the last one padding. URLEncode
  // drops the padding and swaps + and / for - and _, which leaves the 43 characters below.
  const std::vector<uint8_t> octets = {116, 24,  223, 180, 151, 153, 224, 37,  79,  250, 96,
                                       125, 216, 173, 187, 186, 22,  212, 37,  77,  105, 214,
                                       191, 240, 91,  88,  5,   88,  83,  132, 141, 121};
  const std::string verifier = ZBDLoginController::URLEncode(crypto::Base64Encode(octets));
  EXPECT_EQ(verifier, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
  const auto digest = ZBDLoginController::Sha256(verifier);
  EXPECT_EQ(ZBDLoginController::URLEncode(crypto::Base64Encode(digest)),
            "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
  // The pairs differ from call to call, so several are drawn. The challenge is worked out again
  // from the verifier's text, not from the bytes behind it, because the text is what the other
  // side gets to hash.
  for (int i = 0; i < 20; ++i) {
    auto [v, challenge] = ZBDLoginController::GeneratePKCE();
    ASSERT_EQ(v.size(), 43u);
    EXPECT_EQ(v.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    EXPECT_EQ(ZBDLoginController::URLEncode(crypto::Base64Encode(ZBDLoginController::Sha256(v))), challenge);
  }
}

TEST(Withdraw, AsksForWhatIsLeftOfTheCapAndNeverLessThanNothing) {
  struct Case {
    int points, redeemed, amount;
  };
  // The amount is the smaller of the points and what is left of the cap of 200, but at least 0.
  // With 120 points and 150 redeemed it is 200 - 150 = 50; with 230 redeemed it is 0, not -30.
  const Case cases[] = {{80, 0, 80},  {120, 150, 50}, {10, 200, 0}, {500, 0, 200},
                        {50, 230, 0}, {-5, 0, 0},     {30, -10, 30}};
  for (const Case& c : cases)
    EXPECT_EQ(PlayfabGameController::WithdrawAmount(c.points, c.redeemed, 200), c.amount)
        << c.points << " points, " << c.redeemed << " redeemed";
}

// An amount equal to the balance passes, and a fraction passes when it is at least 1, as 7.9 does.
// Each currency is held against its own balance: 12 is too much for 10 Zorit, and 13 too much for
// 12 points. The text "1e3" is refused although a float parser would read it as 1000.
TEST(WalletScreen, AmountChecks) {
  struct Case {
    const char* typed;
    bool zorit;
    // An empty message means that the amount is accepted.
    const char* message;
  };
  // 10 Zorit and 12 points.
  const Case cases[] = {{"0.5", false, "Invalid Input"},
                        {"-3", false, "Invalid Input"},
                        {"", false, "Invalid Input"},
                        {"abc", false, "Invalid Input"},
                        {"1e3", false, "Invalid Input"},
                        {"3.", false, ""},
                        {"12", true, "Insuffiecient Balance"},
                        {"13", false, "Insuffiecient Balance"},
                        {"7.9", false, ""},
                        {"10", true, ""},
                        {"1..2", false, "Invalid Input"}};
  for (const Case& c : cases) {
    float amount = 0;
    EXPECT_EQ(MainScriptZoritWallet::CheckAmount(c.typed, c.zorit, 10.f, 12, amount), c.message) << c.typed;
  }
}

TEST(ServerTime, DateTimeTexts) {
  // The three texts name one moment: 17:25:13 at five hours behind UTC is 22:25:13 UTC. Fractions
  // of a second are dropped, however many digits they have.
  EXPECT_EQ(DateTimeText::ParseIso8601("2023-02-22T17:25:13.477048-05:00"), 1677104713);
  EXPECT_EQ(DateTimeText::ParseIso8601("2023-02-22T22:25:13Z"), 1677104713);
  EXPECT_EQ(DateTimeText::ParseIso8601("2023-02-22T22:25:13.1+00:00"), 1677104713);
  for (const char* bad : {"", "now", "2023-02-30T10:00:00Z", "2023-02-22T25:00:00Z", "2023-02-22T10:00:00+5",
                          "2023-02-22T10:00:00.Z", "2023-02-22T10:00:00Zjunk"})
    EXPECT_FALSE(DateTimeText::ParseIso8601(bad)) << bad;
  // The moment comes from "datetime"; the "unixtime" of 1 in the same answer has no influence.
  EXPECT_EQ(DateTimeText::ParseWorldTimeAnswer(R"({"datetime": "2023-02-22T22:25:13Z", "unixtime": 1})"),
            1677104713);
  for (const char* bad : {"", "[]", "{}", R"({"datetime": 5})", "<html>", R"({"datetime": "soon"})"})
    EXPECT_FALSE(DateTimeText::ParseWorldTimeAnswer(bad)) << bad;
  const auto moment = DateTimeText::Parse("12/18/2026 10:11:12");
  ASSERT_TRUE(moment);
  EXPECT_EQ(DateTimeText::Format(*moment), "12/18/2026 10:11:12");
  // Zero is written as the first day of year 1, not as the first day of 1970.
  EXPECT_EQ(DateTimeText::Format(0), "01/01/0001 00:00:00");
  EXPECT_FALSE(DateTimeText::Parse("13/18/2026 10:11:12"));
  EXPECT_FALSE(DateTimeText::Parse("12/18/2026 10:11"));
  // The day becomes year * 10000 + month * 100 + day, so that days compare as numbers: 20261231 is
  // below 20270101. As texts, "01/01/2027" would sort before "12/31/2026".
  EXPECT_EQ(DateTimeText::DayNumber("12/18/2026"), 20261218);
  EXPECT_LT(DateTimeText::DayNumber("12/31/2026"), DateTimeText::DayNumber("01/01/2027"));
  EXPECT_EQ(DateTimeText::DayNumber("01/01/0001"), 10101);
}

TEST(ServerTime, TheWorldTimeAddressFollowsTheOutboundRule) {
  Log::Capture log;
  for (const char* allowed : {"https://time.example.com/api/ip", "http://127.0.0.1:4000/api/ip",
                              "http://localhost/api/ip", "http://[::1]:4000/api/ip"})
    EXPECT_EQ(TimeManger::WorldTimeUrl(allowed), allowed);
  // Accepted addresses log nothing, so the count of 4 further down is one line for each refused
  // address.
  EXPECT_EQ(log.lines().size(), 0u);
  for (const char* refused : {"http://time.example.com/api/ip", "http://127.0.0.1@time.example.com/api/ip",
                              "ftp://127.0.0.1/api/ip", "time.example.com/api/ip"})
    EXPECT_EQ(TimeManger::WorldTimeUrl(refused), "") << refused;
  EXPECT_EQ(log.Count("The world time is not asked: serverTimeEndpoint"), 4);
  // The setting is judged the same way when the component names no endpoint of its own.
  Config::Set("services.worldTimeUrl", "http://time.example.com/api/ip");
  // An empty argument falls back to the setting. The setting is refused too, and the log then
  // names it instead of the component's field.
  EXPECT_EQ(TimeManger::WorldTimeUrl(""), "");
  EXPECT_TRUE(log.Contains("services.worldTimeUrl must use https"));
  Config::Set("services.worldTimeUrl", "");
}

TEST(CashOutTimer, RemainingTimeText) {
  TimeCashOutMnager timer;
  // The argument is in milliseconds: 5400000 are 5400 seconds, which is an hour and a half.
  EXPECT_EQ(timer.GetRemainingTime(5400000), "01:30:00");
  // From a full day on the three fields change their meaning and the seconds are left out: 25
  // hours and 5 minutes are 1 day, 1 hour and 5 minutes.
  EXPECT_EQ(timer.GetRemainingTime((25 * 3600 + 5 * 60) * 1000.0), "01:01:05") << "days, hours, minutes";
  EXPECT_EQ(timer.GetRemainingTime(-3600000), "00:00:00");
  EXPECT_EQ(timer.Timeformat, "00:00:00");
}

TEST(DatabasePost, TheGamerTagIsOnePathSegmentAndOnlySafeRootsAreUsed) {
  std::string why;
  // The slashes of the tag are encoded, so it cannot add levels to the path. The dots can stay
  // here because they are no longer a segment of their own; a tag that is just ".." gets its dots
  // encoded as well, or it would lead out of the root.
  EXPECT_EQ(FireBaseDatabaseController::RecordUrl("https://db.example.com/", "zbd/../x", why),
            "https://db.example.com/zbd%2F..%2Fx.json");
  // The root's query moves behind the record's name, and the slash that is missing after "players"
  // is put in.
  EXPECT_EQ(FireBaseDatabaseController::RecordUrl("https://db.example.com/players?auth=k", "..", why),
            "https://db.example.com/players/%2E%2E.json?auth=k");
  EXPECT_EQ(FireBaseDatabaseController::RecordUrl("http://127.0.0.1:4000/db/", "tag", why),
            "http://127.0.0.1:4000/db/tag.json");
  EXPECT_EQ(FireBaseDatabaseController::RecordUrl("https://db.example.com/", "", why), "")
      << "a PUT to the root";
  // A tag that is too long gives no address at all; cutting it could make two players share a
  // record.
  EXPECT_EQ(FireBaseDatabaseController::RecordUrl("https://db.example.com/", std::string(300, 'a'), why), "");
  for (const char* root : {"http://db.example.com/", "http://127.0.0.1.evil.com/", "http://user@127.0.0.1/",
                           "ftp://127.0.0.1/", "http://128.0.0.1/", "", "https://"})
    EXPECT_EQ(FireBaseDatabaseController::RecordUrl(root, "tag", why), "") << root;
  // The whole 127.x.x.x range counts as this machine, not just 127.0.0.1.
  for (const char* root : {"http://localhost:8080/", "http://[::1]:8080/", "http://127.1.2.3/"})
    EXPECT_TRUE(FireBaseDatabaseController::IsAllowedRoot(root)) << root;
}

// --- With the title --------------------------------------------------------------------------------

class Cashout : public OnlineTest {
 protected:
  // The base class goes first, because the address of server_ is needed for the settings. The
  // world time, the database and the payment service all point at that one local server, so these
  // tests stay on the machine.
  void SetUp() override {
    OnlineTest::SetUp();
    const std::string base = server_->baseUrl();
    Config::Set("services.worldTimeUrl", base + "/api/ip");
    Config::Set("services.databaseRoot", base + "/db/");
    Config::Set("services.zbdBaseUrl", base + "/");
    Config::Set("services.zbdClientId", "wrigglo3d-local");
    Config::Set("services.zbdRedirect", kRedirect);
    device::PhoneClock::ResetShift();
  }
  // The clock shift belongs to the process, not to the fixture. It is undone here too, which also
  // covers a test that an ASSERT ended halfway.
  void TearDown() override {
    device::PhoneClock::ResetShift();
    OnlineTest::TearDown();
  }

  // Frames until the cash-out timer has finished a check of the server's time after the `before`th.
  bool RunUntilChecked(const TimeCashOutMnager& timer, int before) {
    // `before` has to be read before the action that starts the check. Read afterwards, it could
    // already include that check, and the wait would go on for another one.
    return RunUntil([&] { return timer.checksCompleted > before; });
  }

  // Puts the login object into the scene and runs one frame, so that it has started when the
  // caller uses it. A launch address has to be set on the device before this call.
  ZBDLoginController* AddZbdLogin() {
    GameObject* t = engine_->LoadTemplate("templates/online/zbd_login.json");
    EXPECT_NE(t, nullptr);
    if (t) engine_->Instantiate(t);
    engine_->Frame();
    return ZBDLoginController::instance.get();
  }

  // What the browser is sent back to for the last address the game opened.
  std::string FollowBrowser() {
    EXPECT_FALSE(device_->openedUrls.empty());
    // EXPECT does not leave the function, so this return is what keeps back() from being called on
    // an empty list.
    if (device_->openedUrls.empty()) return "";
    const std::string url = device_->openedUrls.back();
    // Cutting off the server's address works because services.zbdBaseUrl was set to it in SetUp.
    const std::string rest = url.substr(server_->baseUrl().size());
    const BrowserAnswer r = BrowserGet(server_->baseUrl(), rest);
    // The redirect leads to the game's own scheme, which an HTTP client could not follow. Its
    // Location is returned for the test to deliver as a deep link.
    EXPECT_EQ(r.status, 302);
    return r.location;
  }

  // Runs the whole login: StartLogin opens the page, FollowBrowser fetches it, and the address it
  // is sent on to comes back as a deep link. It uses the login object that is already there, if
  // any, and the last Settle lets the calls that follow a successful link finish before the test
  // goes on.
  ZBDLoginController* Link() {
    ZBDLoginController* zbd =
        ZBDLoginController::instance ? ZBDLoginController::instance.get() : AddZbdLogin();
    zbd->StartLogin();
    device_->PushDeepLink(FollowBrowser());
    EXPECT_TRUE(RunUntil([&] { return zbd->LoggedIn; }));
    EXPECT_TRUE(Settle());
    return zbd;
  }

  std::string Shown(std::string_view path) { return Find(path)->GetComponent<Text>()->text; }
  bool WithdrawOpen() { return Find(kWithdraw)->GetComponent<Button>()->interactable; }
  // The ASSERT leaves this helper but not the test that called it, so a failed grant is reported
  // and the test's later checks still run.
  void Grant(PlayfabGameController* c, int points) {
    c->AddPoint(points);
    ASSERT_TRUE(Settle());
  }
};

TEST_F(Cashout, TheBrowserAndTheDeepLinkLinkTheAccountOnceAndNothingSecretIsLogged) {
  StartAndSettle();
  ZBDLoginController* zbd = AddZbdLogin();
  ASSERT_NE(zbd, nullptr);
  zbd->StartLogin();
  // The login in progress is kept in PlayerPrefs, because the game may be closed while the player
  // is in the browser.
  const std::string verifier = PlayerPrefs::GetString("verifier", "");
  const std::string state = PlayerPrefs::GetString("state", "");
  EXPECT_EQ(verifier.size(), 43u);
  EXPECT_EQ(state.size(), 36u);
  const std::string answer = FollowBrowser();
  const std::string code = ZBDLoginController::getParam(answer, "code");
  // Without a code the rest would prove nothing: the forged addresses would carry none, and
  // searching a log line for an empty text finds it everywhere.
  ASSERT_FALSE(code.empty()) << answer;

  // Answers that are not this login's change nothing and send nothing.
  for (const std::string& forged :
       {std::string(kRedirect) + "?code=" + code, std::string(kRedirect) + "?code=" + code + "&state=",
        std::string(kRedirect) + "?code=" + code + "&state=other",
        "https://evil.example/?" + answer.substr(answer.find('?') + 1),
        std::string(kRedirect) + "-other?code=" + code + "&state=" + state}) {
    // Each forged address carries the real code, so it is the missing, empty or foreign state, or
    // the wrong address, that has to stop it.
    device_->PushDeepLink(forged);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(zbd->LoggedIn) << forged;
  }
  EXPECT_EQ(PlayerPrefs::GetString("state", ""), state) << "a forged answer does not use up the login";

  device_->PushDeepLink(answer);
  ASSERT_TRUE(RunUntil([&] { return zbd->LoggedIn; }));
  EXPECT_FALSE(zbd->zbdTag.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("state"));
  EXPECT_FALSE(PlayerPrefs::HasKey("verifier"));
  ASSERT_TRUE(Settle());

  // The link is good once: a second delivery finds no state to match.
  log_.Clear();
  // Emptied so that the zero below speaks for the second delivery alone; the first one did call
  // getUserData.
  calls_.Clear();
  device_->PushDeepLink(answer);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(log_.Contains("does not belong to the login"));
  EXPECT_EQ(calls_.Answered("getUserData"), 0);

  for (const LogLine& line : log_.lines()) {
    EXPECT_EQ(line.text.find(code), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(verifier), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("@zbd.local"), std::string::npos) << line.text;
  }
}

TEST_F(Cashout, ARefusedExchangeLeavesThePlayerUnlinkedAndAColdStartCompletesFromTheLaunchAddress) {
  StartAndSettle();
  ZBDLoginController* zbd = AddZbdLogin();
  zbd->StartLogin();
  const std::string state = PlayerPrefs::GetString("state", "");
  // The state is the right one and the code is not, so the answer passes the check on the device
  // and it is the exchange that fails.
  device_->PushDeepLink(std::string(kRedirect) + "?code=not-a-code&state=" + state);
  ASSERT_TRUE(RunUntilAnswered("getUserData", false));
  EXPECT_FALSE(zbd->LoggedIn);

  // The game is closed while the player is in the browser; the link starts it again.
  zbd->StartLogin();
  // FollowBrowser reads the last address opened, so it has to come after the new StartLogin.
  const std::string answer = FollowBrowser();
  // Destroying the object stands for closing the game. PlayerPrefs are left alone, as the state
  // and verifier must still be there after the restart.
  engine_->Destroy(zbd->gameObject());
  engine_->Frame();
  device_->SetLaunchUrl(answer);
  StartAndSettle();
  // No deep link is pushed from here on, so the launch address is the only way this login can
  // complete.
  ZBDLoginController* again = AddZbdLogin();
  ASSERT_TRUE(RunUntil([&] { return again->LoggedIn; }));
}

// The link's exchange needs the backend login and an answer of the title; until it has both the login
// in progress (state, verifier) stays, so the answer is taken once it can be.
TEST_F(Cashout, TheLinkWaitsForTheBackendLoginAndForTheNetworkBeforeTheLoginIsUsedUp) {
  StartAndSettle();
  ZBDLoginController* zbd = AddZbdLogin();
  zbd->StartLogin();
  const std::string state = PlayerPrefs::GetString("state", "");
  const std::string answer = FollowBrowser();
  TakeTitleDown();
  device_->PushDeepLink(answer);
  ASSERT_TRUE(RunUntilAnswered("getUserData", false));
  EXPECT_FALSE(zbd->LoggedIn);
  EXPECT_EQ(PlayerPrefs::GetString("state", ""), state) << "no answer: the login is not used up";
  EXPECT_TRUE(PlayerPrefs::HasKey("verifier"));
  BringTitleBack();
  // The link is not delivered a second time: the game has to go on by itself from the answer it
  // kept.
  RunSeconds(6);
  ASSERT_TRUE(RunUntil([&] { return zbd->LoggedIn; }));
  EXPECT_FALSE(PlayerPrefs::HasKey("state"));

  // A cold start through the link: the link is there before the backend login is.
  zbd->StartLogin();
  const std::string second = FollowBrowser();
  engine_->Destroy(zbd->gameObject());
  engine_->Frame();
  device_->SetLaunchUrl(second);
  log_.Clear();
  // StartApp is used instead of StartAndSettle so that the backend login is still open when the
  // link is found; the check of c->LoggedIn below makes sure of that.
  PlayfabGameController* c = StartApp();
  ZBDLoginController* cold = AddZbdLogin();
  EXPECT_FALSE(c->LoggedIn);
  EXPECT_TRUE(log_.Contains("waits for the login"));
  EXPECT_TRUE(PlayerPrefs::HasKey("state"));
  ASSERT_TRUE(RunUntil([&] { return cold->LoggedIn; }));
  EXPECT_EQ(calls_.Failed("getUserData"), 0) << "not sent before the backend login";
  EXPECT_FALSE(PlayerPrefs::HasKey("verifier"));
}

TEST_F(Cashout, WithdrawMovesTheBarByTheServersCountAndADoublePressCountsOnce) {
  PlayfabGameController* c = StartAndSettle();
  c->OpenWithdrawPanel();
  AddZbdLogin();
  c->Withdraw(0);
  EXPECT_FALSE(device_->openedUrls.empty()) << "not linked: the login starts instead";
  Link();
  // Now the account is linked, so the press gets as far as the balance, which is 0.
  c->Withdraw(0);
  EXPECT_EQ(c->ErrorMsg->text, "NOT ENOUGH BALANCE!");

  Grant(c, 80);
  c->Withdraw(0);
  // Were both presses paid, the bar would stand at 160 or the balance would fall below 0.
  c->Withdraw(0);  // pressed twice before the answer
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown("OnlineController/WithdrawPage/Card/Bar/FillText"), "80/200");
  EXPECT_EQ(c->totalSatoshiRedeemed, 80);
  EXPECT_EQ(c->Totalsats, 0);

  Grant(c, 70);
  c->Withdraw(0);
  ASSERT_TRUE(Settle());
  Grant(c, 100);
  Grant(c, 20);
  // 80 + 70 = 150 are redeemed and 120 points are held, so this press asks for the remaining 200 -
  // 150 = 50, and 70 points are left over.
  c->Withdraw(0);
  EXPECT_EQ(c->satoshiToDetuct, 50);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown("OnlineController/WithdrawPage/Card/Bar/FillText"), "200/200");
  EXPECT_TRUE(WithdrawOpen()) << "reaching the cap does not start the wait by itself";
  EXPECT_EQ(c->ErrorMsg->text, "Paid 50 sats to " + ZBDLoginController::instance->zbdTag + ".");

  // Nothing of the cap left: the next successful answer locks the button.
  ASSERT_TRUE(TimeCashOutMnager::instance);
  // Read before the press, so that the wait below ends with a check that the press itself brought
  // about.
  const int checks = TimeCashOutMnager::instance->checksCompleted;
  c->Withdraw(0);
  EXPECT_EQ(c->satoshiToDetuct, 0);
  ASSERT_TRUE(RunUntil([&] { return TimeCashOutMnager::instance->checksCompleted > checks; }));
  EXPECT_FALSE(WithdrawOpen());
}

// A withdraw is stored with its call id before it is sent; without an answer it goes again with the
// same id, also after a restart, and the title pays one id once.
TEST_F(Cashout, AWithdrawWithoutAnswerIsSentAgainUnderItsCallIdAndPaidOnce) {
  PlayfabGameController* c = StartAndSettle();
  c->OpenWithdrawPanel();
  Link();
  Grant(c, 30);
  TakeTitleDown();
  c->Withdraw(0);
  ASSERT_TRUE(Settle());
  // The stored text holds the call id as well as the amount. Comparing the whole text after the
  // second press therefore shows that the id has not changed either.
  const std::string stored = PlayerPrefs::GetString(OnlineWithdraw::kPendingKey, "");
  ASSERT_FALSE(stored.empty()) << "kept while there is no answer";
  EXPECT_EQ(nlohmann::json::parse(stored)["amount"], 30);
  c->Withdraw(0);  // a second press sends nothing new
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PlayerPrefs::GetString(OnlineWithdraw::kPendingKey, ""), stored);
  BringTitleBack();
  RunSeconds(6);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(PlayerPrefs::HasKey(OnlineWithdraw::kPendingKey));
  // The withdraw was pressed twice and sent more than once, yet the 30 points are paid a single
  // time.
  EXPECT_EQ(c->totalSatoshiRedeemed, 30);
  EXPECT_EQ(c->Totalsats, 0);

  // An answer lost after the title paid: the next start sends the same id again, twice, and the title
  // answers from its record without paying again.
  Grant(c, 40);
  const std::string lost = nlohmann::json{{"callId", "withdraw-lost-1"}, {"amount", 25}}.dump();
  for (int start = 0; start < 2; ++start) {
    // Written before the start, because the start is what picks up a stored withdraw. In the first
    // round the title does not know this id yet and pays it: 30 + 25 = 55 redeemed and 40 - 25 =
    // 15 left. In the second round the id is known and both numbers stay; another payment would
    // make them 80 and -10.
    PlayerPrefs::SetString(OnlineWithdraw::kPendingKey, lost);
    log_.Clear();
    c = StartAndSettle();
    EXPECT_FALSE(PlayerPrefs::HasKey(OnlineWithdraw::kPendingKey)) << start;
    EXPECT_EQ(c->satsRedeemed, 55) << start;
    EXPECT_EQ(c->Totalsats, 15) << start;
  }
}

TEST_F(Cashout, ANewDayAtLoginOrInAWithdrawAnswerResetsTheBar) {
  PlayfabGameController* c = StartAndSettle();
  c->OpenWithdrawPanel();
  Link();
  Grant(c, 60);
  c->Withdraw(0);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(c->satsRedeemed, 60);

  // The server's day changes; the next withdraw is answered with the new day instead of a payment.
  server_->ShiftClock(86400);
  Grant(c, 30);
  // Emptied so that the wait below is met by a reset that this withdraw causes.
  calls_.Clear();
  c->Withdraw(0);
  ASSERT_TRUE(RunUntilAnswered("setsatRedeemed")) << "the new day is reset on the title";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->satsRedeemed, 0);
  EXPECT_EQ(Shown("OnlineController/WithdrawPage/Card/Bar/FillText"), "0/200");
  // The first press of the new day only reset the bar and left the 30 points alone; this second
  // one pays them.
  c->Withdraw(0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown("OnlineController/WithdrawPage/Card/Bar/FillText"), "30/200");

  // A new start on a later day: the login's check clears the redeemed count.
  server_->ShiftClock(86400);
  log_.Clear();
  PlayfabGameController* next = StartAndSettle();
  EXPECT_TRUE(log_.Contains("A day has passed!"));
  EXPECT_EQ(next->satsRedeemed, 0);
}

TEST_F(Cashout, TheTimerGoesByServerTimeNotByThePhonesClock) {
  StartAndSettle();
  PlayfabGameController* c = controller();
  c->OpenWithdrawPanel();
  engine_->Frame();
  TimeCashOutMnager* timer = TimeCashOutMnager::instance.get();
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(WithdrawOpen());
  // Set before rewardClicked, which starts the wait. The server's clock is later moved by two
  // hours, which is more than this period.
  timer->hours = 1;
  const int firstChecks = timer->checksCompleted;
  timer->rewardClicked();
  ASSERT_TRUE(RunUntilChecked(*timer, firstChecks));
  EXPECT_FALSE(WithdrawOpen());
  // The label is written during a frame, so one has to pass before it is read.
  engine_->Frame();
  EXPECT_TRUE(Shown("OnlineController/WithdrawPage/Card/TimerLabel").starts_with("Come back in "));

  // A day ahead, two days back and an hour ahead: none of these may open the button. Losing and
  // regaining the focus stands for leaving the game to change the clock, and it makes the timer
  // check again.
  for (int64_t shift : {86400, -2 * 86400, 3600}) {
    device::PhoneClock::Shift(shift);
    const int checks = timer->checksCompleted;
    engine_->SetFocus(false);
    engine_->SetFocus(true);
    ASSERT_TRUE(RunUntilChecked(*timer, checks));
    EXPECT_FALSE(WithdrawOpen()) << "phone clock moved by " << shift;
  }
  // Now the server's clock moves past the end of the period, and the same change of focus opens
  // the button.
  server_->ShiftClock(2 * 3600);
  engine_->SetFocus(false);
  engine_->SetFocus(true);
  ASSERT_TRUE(RunUntil([&] { return WithdrawOpen(); }));
  EXPECT_EQ(Shown("OnlineController/WithdrawPage/Card/TimerLabel"), "*You can withdraw 200 sats in a day.");
}

TEST_F(Cashout, AScreenClosedDuringACheckChecksAgainWhenItIsShown) {
  PlayfabGameController* c = StartAndSettle();
  c->OpenWithdrawPanel();
  engine_->Frame();
  TimeCashOutMnager* timer = TimeCashOutMnager::instance.get();
  timer->rewardClicked();
  c->CloseWithdrawPanel();  // before the server has answered
  RunSeconds(0.5);
  ASSERT_TRUE(Settle());
  // Read after everything under way has settled, so that the wait below can be met only by a check
  // that reopening the screen starts.
  const int checks = timer->checksCompleted;
  c->OpenWithdrawPanel();
  ASSERT_TRUE(RunUntilChecked(*timer, checks));
  engine_->Frame();
  EXPECT_FALSE(WithdrawOpen());
  EXPECT_TRUE(Shown("OnlineController/WithdrawPage/Card/TimerLabel").starts_with("Come back in "));
}

TEST_F(Cashout, AZeroPeriodIsOverAtOnceAndAStuckTimerRetries) {
  StartAndSettle();
  controller()->OpenWithdrawPanel();
  engine_->Frame();
  TimeCashOutMnager* timer = TimeCashOutMnager::instance.get();
  // All three parts make up the period, so all of them have to be 0 for it to be over at once.
  timer->hours = timer->minutes = timer->seconds = 0;
  const int firstChecks = timer->checksCompleted;
  timer->rewardClicked();
  ASSERT_TRUE(RunUntilChecked(*timer, firstChecks));
  EXPECT_TRUE(WithdrawOpen());

  // A start stored on a later day than the server's (no server time known): stuck, then retried.
  PlayerPrefs::SetString(timer->DataName, "10:00:00");
  // The day is stored as year, month and day in one number. This one is the last day of the year
  // 9999, which lies after the server's day.
  PlayerPrefs::SetInt(timer->DataName_2, 99991231);
  // Shortened so that the three seconds run below are enough for a retry.
  timer->retrySeconds = 2;
  const int checks = timer->checksCompleted;
  timer->RetryCheck();
  ASSERT_TRUE(RunUntilChecked(*timer, checks));
  EXPECT_FALSE(WithdrawOpen());
  EXPECT_TRUE(timer->IsInvoking("RetryCheck")) << "stuck: the check is tried again later";
  PlayerPrefs::SetInt(timer->DataName_2, 20000101);  // as if the server's day had been reached
  RunSeconds(3);
  ASSERT_TRUE(RunUntil([&] { return WithdrawOpen(); }));
  // The direct RetryCheck call above accounts for one check, so a count beyond checks + 1 needs
  // one that the timer started by itself.
  EXPECT_GT(timer->checksCompleted, checks + 1) << "freed by the retried check";
}

TEST_F(Cashout, TheDayNoticeCountsOnServerTimeAndSaysOnceThatTheDayIsOver) {
  StartAndSettle();
  GameObject* screen = engine_->CreateGameObject("DayScreen");
  Text* label = screen->AddComponent<Text>();
  label->text = "This cash-out day ends in 00:00:01";  // what an earlier run showed last
  PlayerPrefs::SetString(DayChecker::kTargetDateKey, "01/01/2020 00:00:00");
  // The target and the flag are stored before the component is added, so that it finds a countdown
  // already running, and one that ended long ago.
  PlayerPrefs::SetInt(DayChecker::kStartNowKey, 1);
  DayChecker* day = screen->AddComponent<DayChecker>();
  day->remainingTimeText = label;
  ASSERT_TRUE(RunUntil([&] { return day->StartNow; }));
  RunSeconds(0.5);
  // Half a second of frames has passed since the end, so a notice repeated in each frame would be
  // counted many times.
  EXPECT_EQ(log_.Count("The day is over!"), 1);
  // The fallback of 9 differs from the expected 0, so a missing key would fail the check instead
  // of passing for a cleared one.
  EXPECT_EQ(PlayerPrefs::GetInt(DayChecker::kStartNowKey, 9), 0);
  EXPECT_EQ(label->text, DayChecker::kIdleText) << "a finished countdown does not stand at its last second";

  day->SetTime();
  ASSERT_TRUE(Settle());
  RunSeconds(0.2);
  // A full day less a moment reads 23:59 and some seconds. The seconds are left open because they
  // depend on how long the calls took.
  EXPECT_TRUE(label->text.starts_with("This cash-out day ends in 23:59:")) << label->text;
  // The phone's clock jumps a day ahead: the notice keeps counting on server time.
  device::PhoneClock::Shift(86400);
  RunSeconds(0.2);
  EXPECT_TRUE(label->text.starts_with("This cash-out day ends in 23:59:")) << label->text;
  EXPECT_EQ(PlayerPrefs::GetInt(DayChecker::kStartNowKey, 0), 1);
}

// On the cash-out screen the day begins with the first paid withdrawal; later ones keep it running.
TEST_F(Cashout, TheCashOutScreensDayNoticeBeginsWithThePaidWithdrawal) {
  PlayfabGameController* c = StartAndSettle();
  c->OpenWithdrawPanel();
  RunSeconds(0.5);
  const std::string notice = "OnlineController/WithdrawPage/Card/DayNotice";
  // Opening the screen alone does not begin a day.
  EXPECT_EQ(Shown(notice), DayChecker::kIdleText);
  EXPECT_NE(Shown(notice), Shown("OnlineController/WithdrawPage/Card/TimerLabel"));
  Link();
  Grant(c, 30);
  c->Withdraw(0);
  ASSERT_TRUE(Settle());
  RunSeconds(0.2);
  EXPECT_TRUE(Shown(notice).starts_with("This cash-out day ends in 23:59:")) << Shown(notice);
  const std::string target = PlayerPrefs::GetString(DayChecker::kTargetDateKey, "");
  EXPECT_FALSE(target.empty());
  Grant(c, 10);
  // The target is stored in whole seconds, so after two seconds a restarted day would give a
  // different text. Without the pause a restart could go unnoticed.
  RunSeconds(2);
  c->Withdraw(0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PlayerPrefs::GetString(DayChecker::kTargetDateKey, ""), target) << "the running day goes on";
}

TEST_F(Cashout, TheWalletAppIsHandedTheBookedAmountAndEachTransactionIsBookedOnce) {
  PlayfabGameController* c = StartAndSettle();
  Grant(c, 20);
  c->OpenWithdrawPanel();
  c->OpenWalletScreen();
  engine_->Frame();
  MainScriptZoritWallet* wallet = c->withdrawalObject->mainScriptZoritWallet.get();
  ASSERT_NE(wallet, nullptr);

  // 7.9 is an accepted amount, but whole units are handed over: the wallet gets 7 and 20 - 7 = 13
  // points remain.
  wallet->withdrawlAmountInput->set_text("7.9");
  wallet->AmountValidate();
  EXPECT_TRUE(IsShown("OnlineController/WithdrawPage/WalletScreen/InstallPanel")) << "no wallet app";
  EXPECT_TRUE(device_->walletLaunches.empty());

  device_->installedPackages.insert("com.brovik.crypto.wallet");
  // Clears the screen after the failed attempt, so that the same amount can be checked again now
  // that the wallet app is installed.
  wallet->OnStartReset();
  wallet->AmountValidate();
  ASSERT_EQ(device_->walletLaunches.size(), 1u);
  EXPECT_EQ(device_->walletLaunches[0].amount, "7");
  // The amount is remembered from the launch until a success arrives, because the wallet's answer
  // carries a transaction id but not the amount.
  EXPECT_EQ(MainScriptZoritWallet::PendingAmount(), 7.f);
  ASSERT_TRUE(device_->AnswerWalletSuccess("tx-1"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->Totalsats, 13);
  EXPECT_EQ(Shown("OnlineController/WithdrawPage/WalletScreen/MessagePanel/Header"),
            "Transaction Successful");

  // The same outcome reported again (or after a restart) books nothing more.
  c->withdrawalObject->TransactionSuccessful("tx-1");
  // The outcome is repeated both by a direct call and through the device, as the two ways must
  // share one record of the ids that are settled.
  device_->DeliverWalletAnswer(true, "tx-1");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->Totalsats, 13);

  // A failure books nothing but keeps the pending withdrawal: a later success of that launch (here
  // after a restart) still books it, once; a success with nothing pending books nothing.
  wallet->withdrawlAmountInput->set_text("5");
  wallet->AmountValidate();
  ASSERT_TRUE(device_->AnswerWalletFailure("declined"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->Totalsats, 13);
  EXPECT_EQ(MainScriptZoritWallet::PendingAmount(), 5.f);
  EXPECT_EQ(Shown("OnlineController/WithdrawPage/WalletScreen/MessagePanel/Body"), "declined");
  // The 5 that stayed pending is booked now, 13 - 5 = 8, and the pending amount goes back to 0.
  // That is why the next success, although its id is new, has nothing to book.
  device_->DeliverWalletAnswer(true, "tx-2");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->Totalsats, 8);
  EXPECT_EQ(MainScriptZoritWallet::PendingAmount(), 0.f);
  device_->DeliverWalletAnswer(true, "tx-2b");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->Totalsats, 8) << "a success with nothing pending books nothing";

  // Zorit: 3.9 typed hands 3 and books -3 with the transaction id in the grant's type.
  c->AddZorit(5, "Add 5 Zorit", false);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(c->TotalZorit, 5.f);
  // Selects which balance the amount is checked against and booked from; the points must stay at 8
  // through this part.
  wallet->SelectCurrency("ZRT");
  wallet->withdrawlAmountInput->set_text("3.9");
  wallet->AmountValidate();
  ASSERT_EQ(device_->walletLaunches.back().amount, "3");
  EXPECT_EQ(device_->walletLaunches.back().symbol, "ZRT");
  // Emptied so that the "-3" looked for below comes from this booking.
  log_.Clear();
  ASSERT_TRUE(device_->AnswerWalletSuccess("tx-3"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->TotalZorit, 2.f);
  EXPECT_EQ(c->Totalsats, 8);
  EXPECT_TRUE(log_.Contains("-3"));
}

// A paid withdrawal whose booking got no answer is booked once the title answers again, in the same run.
TEST_F(Cashout, AWalletBookingWithoutAnswerIsMadeWhenTheTitleIsBack) {
  PlayfabGameController* c = StartAndSettle();
  Grant(c, 20);
  c->OpenWithdrawPanel();
  c->OpenWalletScreen();
  engine_->Frame();
  MainScriptZoritWallet* wallet = c->withdrawalObject->mainScriptZoritWallet.get();
  device_->installedPackages.insert("com.brovik.crypto.wallet");
  wallet->withdrawlAmountInput->set_text("9");
  wallet->AmountValidate();
  // The connection goes after the amount was handed over, so the wallet pays while the booking for
  // it cannot be made.
  TakeTitleDown();
  ASSERT_TRUE(device_->AnswerWalletSuccess("tx-down-1"));
  ASSERT_TRUE(Settle());
  // The booking is stored rather than dropped, together with the reason that it could not be made.
  ASSERT_EQ(WalletBookings::Load().size(), 1u);
  EXPECT_EQ(WalletBookings::Load()[0].reason, "No connection to the server");
  EXPECT_EQ(Shown("OnlineController/WithdrawPage/WalletScreen/MessagePanel/Header"), "Withdrawal Pending");
  wallet->withdrawlAmountInput->set_text("5");
  wallet->AmountValidate();
  // The count stays at the one launch from before. Another withdrawal now would be checked against
  // a balance from which the 9 are still to be taken.
  EXPECT_EQ(device_->walletLaunches.size(), 1u) << "nothing more is handed over while one waits";
  BringTitleBack();
  RunSeconds(6);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(WalletBookings::Load().empty());
  EXPECT_TRUE(mithdraw::WasSettled("tx-down-1"));
  // 20 - 9 = 11: the waiting booking is made once, and the refused 5 leaves no trace.
  EXPECT_EQ(c->Totalsats, 11);
  EXPECT_EQ(Shown("OnlineController/WithdrawPage/WalletScreen/MessagePanel/Header"),
            "Transaction Successful");
}

TEST_F(Cashout, NoticesShowInTheirPanelAndTheLinkedPlayerIsPostedUnderOneKey) {
  StartAndSettle();
  Toast* toast = Toast::Instance().get();
  ASSERT_NE(toast, nullptr);
  // The second argument picks the panel: 1 is PopUp, so Notice has to stay hidden.
  toast->ShowAndroidToastMessage("Withdraw Failed", 1);
  EXPECT_TRUE(IsShown("OnlineController/Toasts/PopUp"));
  EXPECT_FALSE(IsShown("OnlineController/Toasts/Notice"));
  // A notice that comes while the panel is still open replaces its text instead of waiting for its
  // turn.
  toast->ShowAndroidToastMessage("Second", 1);
  EXPECT_EQ(Shown("OnlineController/Toasts/PopUp/Text"), "Second");
  // There is no panel 7, so the call changes nothing and the earlier text stays.
  toast->ShowAndroidToastMessage("Nowhere", 7);
  EXPECT_EQ(Shown("OnlineController/Toasts/PopUp/Text"), "Second");
  RunSeconds(3);
  EXPECT_FALSE(IsShown("OnlineController/Toasts/PopUp")) << "a notice goes away by itself";

  ZBDLoginController* zbd = Link();
  ASSERT_TRUE(Settle());
  // Reads the record back from the server at the address it was posted to, so this checks what was
  // stored and not just what was sent.
  const BrowserAnswer r = BrowserGet(server_->baseUrl(), "/db/" + zbd->zbdTag + ".json");
  ASSERT_EQ(r.status, 200);
  const nlohmann::json record = nlohmann::json::parse(r.body);
  // The whole record is compared, so a further field that found its way into the post would fail
  // here too.
  EXPECT_EQ(record, nlohmann::json({{"GamerTag", zbd->zbdTag}, {"Email", zbd->zbdTag + "@zbd.local"}}));

  // Without a tag the address would be that of the database root and not of one player, so the
  // post is given up and a log line says why.
  zbd->zbdTag = "";
  log_.Clear();
  FireBaseDatabaseController::instance->PostToDatabase();
  EXPECT_TRUE(log_.Contains("The player record was not posted: there is no gamer tag"));
}

}  // namespace
}  // namespace wr::online_test
