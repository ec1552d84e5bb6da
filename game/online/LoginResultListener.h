#pragma once
// A component on the online controller's object that wants the login result as soon as the login has
// succeeded (the referral component reads the account id from it). The controller finds it on its own
// object when it first runs.
#include "platform/backend/PlayFabModels.h"

class LoginResultListener {
 public:
  virtual ~LoginResultListener() = default;
  virtual void OnLoginCallback(const wr::backend::LoginResult& result) = 0;
};
