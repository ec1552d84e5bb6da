#pragma once
// Shares the player's referral code, or a plain invitation, through the phone's share sheet.
#include <string>

#include "platform/engine/Component.h"

class ShareManager : public wr::Component {
 public:
  // Puts the referral code on the clipboard, shares the referral message and says "Code copied".
  void ShareCode();
  // Puts the store page link on the clipboard, shares "Hello, This is <product>" with it, says "Link copied".
  void ShareBtn();
  void ShareTextAndURL(std::string text);
  void ShareTextAndURL(std::string text, std::string url);

  // The invitation with the player's code (also what the referral box copies).
  static std::string ReferralMessage(const std::string& code);
  // The store page of the game: the setting "ads.storeUrl" + "/store/apps/details?id=" + "ads.applicationId".
  static std::string StorePageLink();
  static constexpr const char* kCodeCopied = "Code copied";
  static constexpr const char* kLinkCopied = "Link copied";

 private:
  // The player's own code, from the referral component of the online controller (empty before login).
  static std::string PlayerCode();
};
