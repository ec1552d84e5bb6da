/*
 * Checks the amount typed on the withdraw screen against the balance of the chosen currency and
 * hands it to the wallet launcher. The controller supplies the inputs and references; a missing
 * launcher or wallet ends the step with an error in the log.
 */
#include "game/online/OnlineWallet.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/online/MainScriptZoritWallet.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/mithdraw.h"
#include "platform/base/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace wr;

void OnlineWallet::OpenWalletApponStore() {
  const std::string url = mithdraw::StorePageUrl(MainScriptZoritWallet::kWalletPackage);
  if (!device::Services().OpenURL(url)) Log::Warning("The store page could not be opened: " + url);
}

void OnlineWallet::AmountValidate() {
  const std::string typed = c_.withdrawalAmountInput ? c_.withdrawalAmountInput->text() : std::string();
  const bool zorit = c_.dropDownCurrencyText && c_.dropDownCurrencyText->text == "ZRT";
  char* end = nullptr;
  // strtof stops at the first character it cannot use, so end must reach the end of the text:
  // "12abc" is refused. So are "nan", "inf" and "0.5", whose whole part is 0.
  const float x = typed.empty() ? 0.f : std::strtof(typed.c_str(), &end);
  if (typed.empty() || end != typed.c_str() + typed.size() || !std::isfinite(x) || x <= 0 ||
      std::trunc(x) < 1) {
    c_.ShowErrorMessage("Invalid Amount");
    return;
  }
  const float balance = zorit ? c_.TotalZorit : static_cast<float>(c_.Totalsats);
  if (balance < x) {
    c_.ShowErrorMessage("Insufficient Balance");
    return;
  }
  mithdraw* launcher = c_.withdrawalObject.get();
  MainScriptZoritWallet* wallet = launcher ? launcher->mainScriptZoritWallet.get() : nullptr;
  if (!wallet) {
    Log::Error("The withdraw screen has no wallet launcher");
    return;
  }
  if (launcher->ShowWaiting()) return;  // a paid withdrawal waits for its booking
  // Just the whole part is handed on, so 12.7 becomes 12. The flag is true for sats and must be
  // set before CheckWalletApp continues with the pending amount.
  wallet->SetPending(std::trunc(x), !zorit);
  launcher->CheckWalletApp();
}

void OnlineWallet::OpenWalletScreen() {
  mithdraw* launcher = c_.withdrawalObject.get();
  MainScriptZoritWallet* wallet = launcher ? launcher->mainScriptZoritWallet.get() : nullptr;
  if (!wallet) {
    Log::Error("The withdraw screen has no wallet screen");
    return;
  }
  wallet->gameObject()->SetActive(true);
  wallet->OnStartReset();
}
