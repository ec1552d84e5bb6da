#pragma once
// The referral component on the online controller's object. Every player's referral code is the
// player's backend account id; a player who has not redeemed a friend's code yet (no "referralBadge" in
// the inventory) sees the redeem box, and a typed code goes to the cloud script "RedeemReferral". The
// redeem button stays locked from the press until the answer (or failure) is in, so one press sends one
// request.
#include <string>
#include <vector>

#include "game/online/LoginResultListener.h"
#include "platform/backend/PlayFabModels.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wr {
class Button;
class InputField;
class Text;
namespace backend {
struct PlayFabError;
}
}  // namespace wr

class ReferralCodeDemo : public wr::Component, public LoginResultListener {
 public:
  // Seconds a message stays in the redeem box.
  static constexpr float kMessageSeconds = 3.0f;

  wr::Ref<wr::Button> redeem;
  wr::Ref<wr::GameObject> redeemedReferralPanel;
  wr::Ref<wr::InputField> inputReferralCode;
  wr::Ref<wr::Text> myReferralCode;
  wr::Ref<wr::Text> referredBy;
  wr::Ref<wr::GameObject> redeemGroup;
  std::string referralCode;
  std::string playFabTitleId;
  std::string badgeName = "referralBadge";
  std::vector<wr::backend::ItemInstance> inventory;
  bool wasReferralBageFound = false;
  wr::Ref<wr::Text> errorMsg;

  void Start() override;
  void OnLoginCallback(const wr::backend::LoginResult& result) override;

  void OnRedeemClicked();
  void RedeemReferralCode();
  void CopyToClipBoard();
  void GetInventory();

  void LockUI();
  void UnlockUI();
  void ShowRedeemGroup();
  void HideRedeemGroup();
  void ShowReferredGroup();
  void HideReferredGroup();

  // A redemption request is out.
  bool redeeming() const { return redeeming_; }

 private:
  void SearchBadge();
  void ShowMessage(const std::string& text);
  wr::Routine ClearMessage();
  void OnRedeemAnswer(const wr::backend::ExecuteCloudScriptResult& result);
  static void LogFailure(const wr::backend::PlayFabError& error);
  void SetRedeemPressable(bool on);
  bool loggedIn_ = false;
  bool redeeming_ = false;
};
