#pragma once
// The online controller's tournaments: the enrolment check that fills the tournament screen and the
// entry fee.
#include <string>

#include <nlohmann/json.hpp>

#include "game/online/TournamentType.h"

class PlayfabGameController;

class OnlineTournament {
 public:
  explicit OnlineTournament(PlayfabGameController& c) : c_(c) {}

  void ShowTournament(const std::string& value);
  void EnrolledInTournament();
  void subtractZoritForTournament(int amount);
  void OnEnrolmentAnswer(const nlohmann::json& functionResult, TournamentType asked, int request);

 private:
  PlayfabGameController& c_;
  int enrolmentRequest_ = 0;
};
