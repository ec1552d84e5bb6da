/*
 * Signs the device in under its own id as a custom id when the component starts; both outcomes end
 * in the log and no login data is kept.
 */
#include "game/online/PlayfabManager.h"

#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"

using namespace wr;

void PlayfabManager::Start() {
  const std::string deviceId = device::Services().UniqueDeviceId();
  // Comes before the login call, so the log already knows the id as a secret when a handler writes
  // an error report.
  Log::RegisterSecret(deviceId);
  Ref<PlayfabManager> self = this;
  backend::PlayFab().LoginWithCustomID(
      {.CustomId = deviceId, .CreateAccount = true},
      [self](const backend::LoginResult&) {
        if (self) Log::Info("Successfull login");
      },
      [self](const backend::PlayFabError& error) {
        if (self) Log::Warning(error.GenerateErrorReport());
      });
}

void PlayfabManager::GetUserInternalData() {}

WR_COMPONENT(PlayfabManager, t) {
  t.method("GetUserInternalData", &PlayfabManager::GetUserInternalData);
}
