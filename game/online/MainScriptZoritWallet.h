#pragma once
// The wallet-app withdraw screen: the player types an amount and picks a currency ("ZRT" is Zorit,
// anything else sats); a valid amount is handed to the wallet app through the launcher (`mithdraw`).
// Only whole units are handed over, because only whole units can be booked: 7.9 becomes 7. The pending
// withdrawal is kept in the preference store until the wallet app answers, so an answer that arrives
// after a restart is still settled, once.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class InputField;
class Text;
}  // namespace wr

class mithdraw;

class MainScriptZoritWallet : public wr::Component {
 public:
  // The pending withdrawal is in sats (true) or Zorit (false).
  static inline bool isSatSelected = false;

  // Preference keys of the pending withdrawal.
  static constexpr const char* kPendingAmountKey = "walletPendingAmount";
  static constexpr const char* kPendingSatsKey = "walletPendingSats";
  static constexpr const char* kWalletPackage = "com.brovik.crypto.wallet";

  // Handed to the wallet app with each withdrawal; empty takes the setting "wallet.apiKey". A secret.
  std::string apiKey;
  wr::Ref<wr::GameObject> withdrawPanel;
  wr::Ref<wr::GameObject> messagePanel;
  wr::Ref<wr::GameObject> installPanel;
  wr::Ref<wr::Text> errorMessage;
  wr::Ref<wr::InputField> withdrawlAmountInput;
  wr::Ref<wr::Text> dropDownCurrencyText;
  wr::Ref<mithdraw> withdrawlObject;  // empty: the online controller's launcher

  // The amount of the pending withdrawal; 0 when none.
  float transactedAmount = 0;

  void Awake() override;
  void OnEnable() override;
  void OnStartReset();
  void DisableAllPanel();
  void AmountValidate();
  void DisableErrorMessage();
  // Currency buttons of the screen.
  void SelectCurrency(std::string symbol);

  // Records a withdrawal about to be handed over (also used by the controller's own amount entry).
  void SetPending(float wholeAmount, bool inSats);
  void ClearPending();
  // The pending withdrawal as stored (survives restarts).
  static float PendingAmount();
  static bool PendingInSats();

  std::string effectiveApiKey() const;
  // "" when the typed text is a valid amount, else the message to show.
  static std::string CheckAmount(const std::string& typed, bool zorit, float zoritBalance, int satsBalance,
                                 float& amount);

 private:
  void ShowErrorMessage(const std::string& message);
};
