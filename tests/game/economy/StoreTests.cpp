// The coins wallet and its counters.
#include <climits>

#include "game/economy/CoinsStatus.h"
#include "game/economy/StoreManager.h"
#include "tests/support/HeadlessFixture.h"

using namespace wr;

namespace {

// Checks the coin balance kept in PlayerPrefs under "totalCoins", the event raised when it
// changes, and the label that shows it. Tests put a balance straight into PlayerPrefs or start
// from none, change it through StoreManager, then compare the stored number, the number GetCoins
// returns and the count of event calls. The event belongs to StoreManager and is shared by the
// tests, so each subscription is taken off again by its id or by destroying the counter.
class EconomyStore : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    // A static outlives the fixture, so a total left by one test would carry over into the next.
    StoreManager::totalCoins = 0;
  }
};

TEST_F(EconomyStore, ChangesStayWithinZeroAndTheLargestBalance) {
  struct Case {
    int start;
    int add;     // through AddCoins when not 0
    int deduct;  // else through DeductCoins
    int expected;
  };
  // INT_MAX - 10 plus 11 is one more than an int holds and must stop at INT_MAX; 200 less 300 must
  // stop at 0.
  for (Case c : {Case{250, 1000, 0, 1250}, Case{200, 0, 300, 0}, Case{INT_MAX - 10, 11, 0, INT_MAX},
                 Case{INT_MAX, INT_MAX, 0, INT_MAX}, Case{500, 0, INT_MAX, 0}, Case{400, 0, 400, 0}}) {
    SCOPED_TRACE(std::to_string(c.start) + " +" + std::to_string(c.add) + " -" + std::to_string(c.deduct));
    PlayerPrefs::SetInt("totalCoins", c.start);
    int raised = 0;
    int id = StoreManager::coinsUpdatedEvent.Add([&] { ++raised; });
    if (c.add)
      StoreManager::AddCoins(c.add, true);
    else
      StoreManager::DeductCoins(c.deduct);
    // The lambda refers to this pass's `raised`, so it must go before the variable does.
    StoreManager::coinsUpdatedEvent.Remove(id);
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoins", -1), c.expected);
    EXPECT_EQ(StoreManager::GetCoins(), c.expected);
    // One call raises the event once, even where the balance cannot move, as with INT_MAX plus
    // INT_MAX.
    EXPECT_EQ(raised, 1);
  }
}

TEST_F(EconomyStore, AddCoinsReadsTheStoreFirstAndLogsTheAmount) {
  EXPECT_EQ(StoreManager::GetCoins(), 0) << "fresh install";
  PlayerPrefs::SetInt("totalCoins", 700);  // written by an earlier run
  EXPECT_EQ(StoreManager::GetCoins(), 700);
  Log::Capture log;
  StoreManager::AddCoins(30, true);
  EXPECT_EQ(Coins(), 730);
  EXPECT_TRUE(log.Contains("-->> AddCoins 30"));
  // "totalCoins" and "TotalCoins" are different keys.
  EXPECT_FALSE(PlayerPrefs::HasKey("TotalCoins"));
}

TEST_F(EconomyStore, ANegativeStoredBalanceReadsAsZero) {
  PlayerPrefs::SetInt("totalCoins", -40);
  EXPECT_EQ(StoreManager::GetCoins(), 0);
  // The sum starts from the 0 that was read, giving 15 and not -25.
  StoreManager::AddCoins(15, true);
  EXPECT_EQ(Coins(), 15);
}

TEST_F(EconomyStore, RemovingAnUnknownSubscriberDoesNothing) {
  int raised = 0;
  int id = StoreManager::coinsUpdatedEvent.Add([&] { ++raised; });
  StoreManager::coinsUpdatedEvent.Remove(id + 1000);
  StoreManager::AddCoins(1, true);
  StoreManager::coinsUpdatedEvent.Remove(id);
  StoreManager::coinsUpdatedEvent.Remove(id);
  StoreManager::AddCoins(1, true);
  EXPECT_EQ(raised, 1);
}

TEST_F(EconomyStore, ACounterFollowsChangesOnceWhateverItsShowings) {
  GameObject* holder = engine->CreateGameObject("Holder");
  GameObject* labelObject = engine->CreateGameObject("Label", holder->transform());
  Text* label = labelObject->AddComponent<Text>();
  // Counts are compared with this baseline, so other subscribers do not matter.
  const size_t before = StoreManager::coinsUpdatedEvent.subscriberCount();
  auto* counter = holder->AddComponent<CoinsStatus>();
  EXPECT_EQ(counter->txt.get(), label) << "the first label below it";
  EXPECT_EQ(label->text, "+0");
  holder->SetActive(false);
  StoreManager::AddCoins(100, true);
  EXPECT_EQ(label->text, "+0") << "a hidden counter does not follow";
  holder->SetActive(true);
  EXPECT_EQ(label->text, "+100");
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_EQ(StoreManager::coinsUpdatedEvent.subscriberCount(), before + 1) << "subscribed once";
  StoreManager::AddCoins(1150, true);
  EXPECT_EQ(label->text, "+1250");
  Destroy(holder);
  // The destroyed counter has unsubscribed once this frame is over.
  engine->Frame();
  EXPECT_EQ(StoreManager::coinsUpdatedEvent.subscriberCount(), before);
  StoreManager::AddCoins(1, true);  // nothing left to update, nothing breaks
}

}  // namespace
