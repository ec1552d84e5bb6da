// A purchase in the ball shop under kill -9: child processes buy a ball over and over (and give it back,
// also in one write) while the test kills them at random moments. Whatever the moment, the store the next
// start reads holds the money and the ball of the same side of a purchase: never the money taken without
// the ball, never the ball without the money.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "game/bonus/BallDATA.h"
#include "game/bonus/BallHolder.h"
#include "game/bonus/ShopManager.h"
#include "tests/game/bonus/BonusFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TempDir.h"

using namespace wr;

namespace {

using BonusShopKill = BonusFixture;

constexpr int kStartMoney = 100000;

// Buys `holder`'s ball, then hands it back with the money in one batch, until killed.
[[noreturn]] void BuyForever(BallHolder* holder, GameManagerb* manager, const std::filesystem::path& file,
                             int ready) {
  PlayerPrefs::Open(file);
  manager->wallet.Initialize();
  const std::string key = holder->data->skinName() + "IsUnlocked";
  const char go = 1;
  if (write(ready, &go, 1) != 1) _exit(2);
  for (;;) {
    holder->HandlePressButton();
    PlayerPrefs::Batch refund;
    manager->wallet.set_Money(manager->wallet.Money() + holder->price);
    PlayerPrefs::DeleteKey(key);
  }
}

TEST_F(BonusShopKill, AKillAtAnyMomentOfAPurchaseKeepsTheMoneyAndTheBallTogether) {
  test::TempDir dir;
  const auto file = dir / "prefs.sqlite3";
  Load(1);
  BallHolder* dice = nullptr;
  for (const auto& h : ShopManager::Instance()->ballHolders)
    if (h->data->skinName() == "dice") dice = h.get();
  ASSERT_NE(dice, nullptr);
  const std::string key = dice->data->skinName() + "IsUnlocked";
  PlayerPrefs::Open(file);
  PlayerPrefs::SetInt("Money", kStartMoney);
  PlayerPrefs::Close();  // the child opens the store itself; no store thread may be running at a fork

  std::mt19937 rng(24);
  int bought = 0, notBought = 0;
  for (int round = 0; round < 400; ++round) {
    test::KilledChild child([&](int fd) { BuyForever(dice, Manager(), file, fd); });
    ASSERT_TRUE(child.WaitReady()) << "the child did not open the store";
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
    ASSERT_TRUE(child.KillAndReap()) << "the child stopped on its own";

    PlayerPrefs::Open(file);
    const int money = PlayerPrefs::GetInt("Money", -1);
    const bool owned = PlayerPrefs::GetInt(key, 0) == 1;
    PlayerPrefs::Close();
    ASSERT_EQ(money + (owned ? dice->price : 0), kStartMoney)
        << "kill " << round << ": " << money << " money with the ball " << (owned ? "owned" : "not owned");
    ++(owned ? bought : notBought);
  }
  // The kills fell on both sides of a purchase, so both were checked.
  EXPECT_GT(bought, 0);
  EXPECT_GT(notBought, 0);
  PlayerPrefs::OpenInMemory();
}

}  // namespace
