// Zorit: grants, withdrawals, the balance answer, the parameter objects, and the menu header.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "game/online/OpenUrl.h"
#include "game/online/ToastUIController.h"
#include "platform/base/Prefs.h"
#include "platform/graphics/Animator.h"
#include "platform/net/Json.h"
#include "platform/ui/Text.h"
#include "tests/game/online/OnlineFixture.h"

namespace wr::online_test {
namespace {

using nlohmann::json;
using OnlineZorit = OnlineTest;

// The level scene's start menu with the first-run cards gone, as a returning player sees it.
class OnlineMenu : public OnlineTest {
 protected:
  // The order matters: the controller must be settled before the scene loads, and one frame has to
  // run before the cards can be clicked. The name and referral panels are simply hidden, as they
  // would otherwise lie over the menu.
  void OpenMenu() {
    StartAndSettle();
    LoadLevelScene();
    engine_->Frame();
    Click("OnlineController/EarnSatPanel/Card/ActionButton");
    Click("OnlineController/TutorialPanel/Card/ActionButton");
    controller()->UserNamePanel->SetActive(false);
    controller()->ReferralPanel->SetActive(false);
  }
};

// The form is that of an Ethereum address, 0x and 40 hex digits, which gets it past the check that
// refuses "not-an-address".
constexpr const char* kWallet = "0x00112233445566778899aabbccddeeff00112233";

// Unlike points, Zorit is not shown when the grant is answered. The header keeps the old balance
// until the getZorit read has updated TotalZorit and a frame has redrawn the label.
TEST_F(OnlineZorit, AWonLevelGrantsOneZoritAndTheHeaderFollows) {
  PlayfabGameController* c = StartAndSettle();
  fetchBalance* header = LoadLevelScene();
  ASSERT_NE(header, nullptr);
  engine_->Frame();
  EXPECT_EQ(header->MenuSatValueTxt->text, "0 sats");
  EXPECT_EQ(header->zoritText->text, "0.00 zrt");
  EXPECT_FALSE(header->anim->enabled()) << "no Zorit, no animation";

  c->AddZorit(1, "Add 1 Zorit", false);
  ASSERT_TRUE(RunUntilAnswered("addZorit"));
  EXPECT_EQ(header->zoritText->text, "0.00 zrt") << "the old balance until the read-back";
  ASSERT_TRUE(Settle());
  engine_->Frame();
  EXPECT_EQ(c->TotalZorit, 1.0f);
  // The balance is stored on the device as well as in the controller, and the two must match after
  // a read.
  EXPECT_EQ(PlayerPrefs::GetFloat(PlayfabGameController::kZoritKey), 1.0f);
  EXPECT_EQ(header->zoritText->text, "1.00 zrt");
  EXPECT_TRUE(header->anim->enabled());

  // A points balance below zero shows its sign.
  c->Totalsats = -5;
  engine_->Frame();
  EXPECT_EQ(header->MenuSatValueTxt->text, "-5 sats");
}

TEST_F(OnlineZorit, HeaderLabelsAndButtons) {
  // The header pads to two decimals, so 12.5 reads "12.50 zrt", while
  // MainMenuLeaderboard::ZoritText gives the shortest form of the same balance, "12.5 zorit". The
  // two formats are separate on purpose in these tests, so neither can stand in for the other.
  for (auto [zorit, label] : {std::pair{12.5f, "12.50 zrt"}, std::pair{0.0f, "0.00 zrt"},
                              std::pair{3.0f, "3.00 zrt"}, std::pair{-2.25f, "-2.25 zrt"}})
    EXPECT_EQ(fetchBalance::ZoritLabel(zorit), label);

  StartAndSettle();
  LoadLevelScene();
  engine_->Frame();
  Click("OnlineController/EarnSatPanel/Card/ActionButton");
  Click("OnlineController/TutorialPanel/Card/ActionButton");
  controller()->UserNamePanel->SetActive(false);
  // REDEEM opens the withdraw screen over the header.
  Click("Canvas/BalanceHeader/RedeemButton");
  EXPECT_TRUE(IsShown("OnlineController/WithdrawPage/Card"));
  Click("OnlineController/WithdrawPage/Card/CloseButton");
  EXPECT_FALSE(IsShown("OnlineController/WithdrawPage"));
  // Every other button reaches its operation and opens its page; a page's close button hides it again.
  log_.Clear();
  // Button and page names do not follow one pattern: RanksButton opens the tournament page and
  // WinButton the follow page. Each page is closed before the next round so that it does not cover
  // the button row.
  for (auto [button, page] : {std::pair{"SpinButton", "WheelPage"}, std::pair{"ShareButton", "SharePage"},
                              std::pair{"RanksButton", "TournamentPage"},
                              std::pair{"ReferButton", "ReferPage"}, std::pair{"WinButton", "FollowPage"}}) {
    Click(std::string("Canvas/BalanceHeader/ButtonRow/") + button);
    const std::string panel = std::string("OnlineController/") + page;
    EXPECT_TRUE(IsShown(panel)) << button;
    Click(panel + "/CloseButton");
    EXPECT_FALSE(IsShown(panel)) << button;
  }
  // The log was cleared before the loop, so an error logged by any of the five openings or
  // closings fails the test.
  for (const LogLine& line : log_.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;

  // Without a controller the header keeps its texts.
  engine_->Destroy(controller()->gameObject());
  // This frame lets the destruction take effect. The text is set after it, so a header that still
  // wrote its labels would overwrite "kept" in the next frame.
  engine_->Frame();
  fetchBalance::instance->zoritText->text = "kept";
  engine_->Frame();
  EXPECT_EQ(fetchBalance::instance->zoritText->text, "kept");
}

// The caller passes a negative amount, as a withdrawal lowers the balance, but the title and the
// log get it without the sign.
TEST_F(OnlineZorit, WithdrawalSendsTheAbsoluteAmountAndReportsEachOutcome) {
  PlayfabGameController* c = StartAndSettle();
  c->AddZorit(3, "Add 3 Zorit", false);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(c->TotalZorit, 3.0f);

  struct Case {
    const char* what;
    const char* address;
    bool failCall;
    const char* notice;
    float zoritAfter;
  };
  // The rows share one player and their order counts. The two that fail must leave all 3 Zorit, so
  // that the last can pay 2.5 and leave 0.5.
  const Case cases[] = {
      {"refused by the title", "not-an-address", false, "Invalid address", 3.0f},
      {"call failed", kWallet, true, "Withdraw Failed", 3.0f},
      {"paid", kWallet, false, "Withdraw Success", 0.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.failCall) {
      ASSERT_TRUE(server_->FailNextCalls("withdrawZorit", 1));
    }
    // With an empty history, the wait below ends on this row's notice and not on one left from the
    // row before.
    ToastUIController::ClearHistory();
    c->WithdrawZorit("player@example.com", k.address, -2.5f);
    ASSERT_TRUE(RunUntil([&] { return !ToastUIController::History().empty(); }));
    EXPECT_EQ(ToastUIController::History(), std::vector<std::string>{k.notice});
    // The notice can appear before the new balance has been read, so the balance is compared after
    // everything has settled.
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(c->TotalZorit, k.zoritAfter);
    // The pop-up panel of the notice service shows it.
    EXPECT_TRUE(IsShown("OnlineController/Toasts/PopUp"));
    EXPECT_EQ(Find("OnlineController/Toasts/PopUp/Text")->GetComponent<Text>()->text, k.notice);
  }
  EXPECT_TRUE(log_.Contains(std::string("addZorit: Sent 2.50 ZORIT to ") + kWallet));
}

// The texts are compared, not the objects, because the order of the keys is the point. A default
// nlohmann object sorts its keys and would put isTournamentFee first, so these functions have to
// return an ordered one.
TEST(OnlineZoritParameters, KeepTheirKeyOrder) {
  EXPECT_EQ(
      net::DumpJson(
          PlayfabGameController::AddZoritParameters(-7, "User Transaction Id is:T1", false, 1700000000)),
      R"({"score":-7,"type":"User Transaction Id is:T1","timestamp":1700000000,"isTournamentFee":false})");
  EXPECT_EQ(net::DumpJson(PlayfabGameController::WithdrawZoritParameters(kWallet, -2.5f, 1700000000)),
            std::string(R"({"address":")") + kWallet +
                R"(","amountInZorit":2.5,"symbol":"ZORIT","market":"ethereum","timestamp":1700000000})");
  // Widening 0.1f to double gives about 0.1000000015. The amount must instead be the double 0.1,
  // so the conversion has to go by the float's shortest decimal form and not by a plain cast.
  EXPECT_EQ(PlayfabGameController::WithdrawZoritParameters(kWallet, 0.1f, 0)["amountInZorit"], json(0.1));
}

// Time is cut to whole seconds, not rounded: 999 ms past the second still gives 1700000000, and
// 1000 ms gives the next. Two equal grants within one second therefore have identical parameters,
// and nothing in them tells the two calls apart.
TEST(OnlineZoritParameters, CallsWithinOneSecondCarryTheSameTimestamp) {
  using std::chrono::milliseconds;
  const std::chrono::system_clock::time_point second{std::chrono::seconds(1700000000)};
  const int64_t a = PlayfabGameController::UnixSeconds(second + milliseconds(100));
  const int64_t b = PlayfabGameController::UnixSeconds(second + milliseconds(999));
  EXPECT_EQ(a, 1700000000);
  EXPECT_EQ(a, b);
  EXPECT_EQ(PlayfabGameController::AddZoritParameters(1, "Add 1 Zorit", false, a),
            PlayfabGameController::AddZoritParameters(1, "Add 1 Zorit", false, b));
  EXPECT_EQ(PlayfabGameController::UnixSeconds(second + milliseconds(1000)), 1700000001);
}

// A Zorit balance must be a JSON number, whereas OnBalanceAnswer wants its points as a string. A
// missing balance, the string "3" and null leave both the field and the stored value at 4.
TEST_F(OnlineZorit, AZoritAnswerWithoutABalanceChangesNothing) {
  PlayfabGameController* c = StartAndSettle();
  c->TotalZorit = 4.0f;
  PlayerPrefs::SetFloat(PlayfabGameController::kZoritKey, 4.0f);
  for (const char* answer :
       {R"({"type": "getZorit", "success": true})", R"({"type": "getZorit", "data": "3"})", R"(null)"}) {
    SCOPED_TRACE(answer);
    c->OnZoritAnswer(json::parse(answer));
    EXPECT_EQ(c->TotalZorit, 4.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat(PlayfabGameController::kZoritKey), 4.0f);
  }
  // Start-up reads points too; clearing the record makes the wait below see the read that this
  // answer sets off.
  calls_.Clear();
  c->OnZoritAnswer(json::parse(R"({"type": "getZorit", "success": true, "data": 12.5})"));
  EXPECT_EQ(c->TotalZorit, 12.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat(PlayfabGameController::kZoritKey), 12.5f);
  ASSERT_TRUE(RunUntilAnswered("getPoints")) << "every Zorit read is followed by a points read";
}

// Each share and copy button answers with a notice, and a link no browser opens says so.
TEST_F(OnlineMenu, ShareAndCopyButtonsAnswerWithANotice) {
  OpenMenu();
  struct Case {
    const char* opener;
    const char* button;
    const char* notice;
  };
  for (const Case& k :
       {Case{"ShareButton", "OnlineController/SharePage/ShareCodeButton", "Code copied"},
        Case{"ShareButton", "OnlineController/SharePage/InviteButton", "Link copied"},
        Case{"ReferButton", "OnlineController/ReferPage/CodeCard/CopyButton", "Code copied"}}) {
    SCOPED_TRACE(k.button);
    ToastUIController::ClearHistory();
    Click(std::string("Canvas/BalanceHeader/ButtonRow/") + k.opener);
    Click(k.button);
    EXPECT_TRUE(IsShown("OnlineController/Toasts/Notice"));
    ASSERT_FALSE(ToastUIController::History().empty());
    EXPECT_EQ(ToastUIController::History().back(), k.notice);
    EXPECT_FALSE(device_->clipboard.empty());
    // "OnlineController" has 16 characters, so the search from 17 skips the first slash and finds
    // the second. The cut leaves the page, "OnlineController/ReferPage" even for the button nested
    // in CodeCard, and its close button hangs directly below that.
    Click(std::string(k.button).substr(0, std::string(k.button).find('/', 17)) + "/CloseButton");
  }
  // Here the opener itself refuses, so the notice comes with the click.
  device_->openUrlSucceeds = false;
  ToastUIController::ClearHistory();
  Click("Canvas/BalanceHeader/ButtonRow/WinButton");
  Click("OnlineController/FollowPage/FollowLink");
  ASSERT_FALSE(ToastUIController::History().empty());
  EXPECT_EQ(ToastUIController::History().back(), OpenUrl::kNoBrowserNotice);
  // One the opener started but no browser took says so too, once.
  ToastUIController::ClearHistory();
  // This failure is reported after the opening seemed to work, and a frame has to pick it up. The
  // second frame shows that the report is used up and the notice not repeated.
  device_->failedOpens = 1;
  engine_->Frame();
  engine_->Frame();
  EXPECT_EQ(ToastUIController::History(), std::vector<std::string>{OpenUrl::kNoBrowserNotice});
}

// The wheel panel's currency bar shows the sats the wheel pays into, with the player's balance.
TEST_F(OnlineMenu, TheWheelPanelShowsItsCurrencyBar) {
  OpenMenu();
  // The balance is set on the controller without a title call; the bar must take it from there
  // once the page is open.
  controller()->Totalsats = 42;
  EXPECT_FALSE(Find("OnlineController/WheelPage/CurrencyBar/Sats")->activeSelf())
      << "hidden until the wheel is known";
  Click("Canvas/BalanceHeader/ButtonRow/SpinButton");
  engine_->Frame();
  engine_->Frame();
  EXPECT_TRUE(IsShown("OnlineController/WheelPage/CurrencyBar/Sats")) << "the wheel has Money pieces";
  EXPECT_EQ(Find("OnlineController/WheelPage/CurrencyBar/Sats/Value")->GetComponent<Text>()->text, "42 sats");
}

}  // namespace
}  // namespace wr::online_test
