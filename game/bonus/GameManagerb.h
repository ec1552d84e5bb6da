#pragma once
// The bonus game's manager: which level is played, its goal, the win and loss, the three payouts (one
// Zorit, booked by the title once it has replayed the recorded run; 500 coins per ball in the finish; the
// wallet rewards) and the way back to the level game.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/bonus/Singleton.h"
#include "game/bonus/Wallet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Notification.h"

class GameManagerb : public Singleton<GameManagerb> {
 public:
  int32_t level = 1;                            // counted from 1
  int32_t levelGoal = 20;                       // balls that must reach the finish
  bool autoBalls = true;                        // the goal starts as the number of balls in the level
  std::vector<wr::Ref<wr::GameObject>> Levels;  // one root per level; level L is entry L-1
  bool won = false, lost = false;
  bool claimed = false;  // the win panel's claim was paid for this level
  Wallet wallet;
  int32_t collectedAmount = 0;
  int32_t ballsIn = 0;  // balls in the finish box when the level was won (the claim of a recorded run)

  static inline Notification<std::function<void(int32_t)>> OnMoneyChange;  // the new money value
  static inline Notification<> OnLose;
  static inline Notification<std::function<void(int32_t)>>
      OnWin;  // never raised: the finish box calls PlayerWon

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void InitializeGame();
  void PlayerWon(int32_t collectedAmount);
  void PlayerLost();
  void callmaingame();
  void Reload();
  void NextLevel();
  void skiplevel();
  void addvideocoins();
  void CalculatGoal();
  void GetReward(int32_t multiplyer);

 private:
  // Active balls still in play (switched on, not being swallowed by a pit); resting ones wait for these.
  int BallsInPlay() const;
  bool started_ = false;
};
