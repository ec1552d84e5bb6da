#pragma once
// The online controller's balances: points ("getPoints"), the sats redeemed today ("getsatRedeemed"),
// the Zorit ("getZorit"), the coin conversion and the score report.
#include <string>

#include <nlohmann/json.hpp>

class PlayfabGameController;

class OnlineBalances {
 public:
  explicit OnlineBalances(PlayfabGameController& c) : c_(c) {}

  void AddPoint(int amount);
  void SubtractPoint(int amount);
  void GetPoint();
  void GetsatRedeemed();
  void CheckHighScore(int score);
  void PostScoreToLeaderboard(int score);
  void AddCoinsToGame(int coins);
  void GetZorit();
  void AddZorit(int score, std::string type, bool isTrounament);
  void OnBalanceAnswer(const nlohmann::json& functionResult);
  void OnZoritAnswer(const nlohmann::json& functionResult);

 private:
  PlayfabGameController& c_;
};
