#pragma once
// Shares the player's referral code, or a plain invitation, through the phone's share sheet.
#include <string>

#include "platform/engine/Component.h"

class ShareManager : public wr::Component {
 public:
  // Puts the referral code on the clipboard and shares the referral message.
  void ShareCode();
  // Shares "Hello, This is <product>" with the store page link.
  void ShareBtn();
  void ShareTextAndURL(std::string text);
  void ShareTextAndURL(std::string text, std::string url);

  // The invitation with the player's code (also what the referral box copies).
  static std::string ReferralMessage(const std::string& code);
  // The store page of the game: the setting "ads.storeUrl" + "/store/apps/details?id=" + "ads.applicationId".
  static std::string StorePageLink();

 private:
  // The player's own code, from the referral component of the online controller (empty before login).
  static std::string PlayerCode();
};
