#pragma once
// The online controller's login and profile: the device's custom-id login, the balances the login
// returns, the display name and the title's own account ("createUser").
#include <string>

#include "platform/backend/PlayFabModels.h"

class PlayfabGameController;

class OnlineAccount {
 public:
  explicit OnlineAccount(PlayfabGameController& c) : c_(c) {}

  void Login();
  void GetPlayerProfile();
  void SetName();
  void SetPlayerDisplayName(std::string displayName);
  void loginPexlaServer();

 private:
  void OnLoginSuccess(const wr::backend::LoginResult& result);
  PlayfabGameController& c_;
};
