/*
 * Checks a typed withdrawal amount, records it as pending and passes control to the launcher that
 * opens the wallet app. AmountValidate is the centre: CheckAmount judges the text against the
 * controller's balances, SetPending stores the whole units, and only then is the launcher called.
 * The pending amount and its currency live both in memory and in the preference store, and Awake
 * reads them back after a restart. A paid withdrawal that still waits for its booking comes first,
 * both when the screen opens and when a new amount is entered.
 */
#include "game/online/MainScriptZoritWallet.h"

#include <cmath>
#include <cstdlib>

#include "game/online/PlayfabGameController.h"
#include "game/online/mithdraw.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// Digits with at most one decimal point and at least one digit.
bool IsPlainNumber(const std::string& text) {
  int digits = 0, points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  // The digit count turns away a lone ".", while "5." and ".5" both pass.
  return digits > 0 && points <= 1;
}
}  // namespace

void MainScriptZoritWallet::Awake() {
  // The key is registered with the log before this component does anything else.
  Log::RegisterSecret(effectiveApiKey());
  transactedAmount = PendingAmount();
  isSatSelected = PendingInSats();
}

void MainScriptZoritWallet::OnEnable() {
  Time::set_timeScale(1);
  OnStartReset();
}

std::string MainScriptZoritWallet::effectiveApiKey() const {
  return apiKey.empty() ? Config::GetString("wallet.apiKey") : apiKey;
}

void MainScriptZoritWallet::OnStartReset() {
  SetActive(withdrawPanel, true);
  SetActive(messagePanel, false);
  SetActive(installPanel, false);
  // A withdrawal the wallet app paid and the title has not booked is shown first, and tried again.
  PlayfabGameController* c = PlayfabGameController::Instance.get();
  // The screen's own launcher wins, and the controller's is the fallback. AmountValidate picks in
  // the same way, so both look for a waiting withdrawal in the same place.
  mithdraw* launcher = withdrawlObject ? withdrawlObject.get() : (c ? c->withdrawalObject.get() : nullptr);
  if (launcher && launcher->ShowWaiting()) launcher->SettleWaiting();
}

void MainScriptZoritWallet::DisableAllPanel() {
  SetActive(withdrawPanel, false);
  SetActive(messagePanel, false);
  SetActive(installPanel, false);
  gameObject()->SetActive(false);
}

std::string MainScriptZoritWallet::CheckAmount(const std::string& typed, bool zorit, float zoritBalance,
                                               int satsBalance, float& amount) {
  // A leading zero is refused whatever follows, so "0.5" and "07" are both invalid.
  if (typed.empty() || typed[0] == '0' || typed.find('-') != std::string::npos || !IsPlainNumber(typed))
    return "Invalid Input";
  const float x = std::strtof(typed.c_str(), nullptr);
  // ".5" gets past the checks above but truncates to 0 and is refused here, since less than one
  // whole unit cannot be booked. A row of digits too long for a float becomes infinity and is
  // refused as well.
  if (!std::isfinite(x) || std::trunc(x) < 1) return "Invalid Input";
  // The amount is compared with its fraction, before the caller truncates it: 7.9 against a
  // balance of 7 is refused although only 7 would be handed over. The output amount is written
  // only on success.
  if (zorit ? x > zoritBalance : x > static_cast<float>(satsBalance)) return "Insuffiecient Balance";
  amount = x;
  return "";
}

void MainScriptZoritWallet::AmountValidate() {
  const std::string typed = withdrawlAmountInput ? withdrawlAmountInput->text() : std::string();
  // The label's text is the only record of the chosen currency. A missing label counts as sats.
  const bool zorit = dropDownCurrencyText && dropDownCurrencyText->text == "ZRT";
  PlayfabGameController* c = PlayfabGameController::Instance.get();
  float amount = 0;
  const std::string message =
      CheckAmount(typed, zorit, c ? c->TotalZorit : 0.f, c ? c->Totalsats : 0, amount);
  if (!message.empty()) {
    ShowErrorMessage(message);
    return;
  }
  // Without a launcher of its own the screen uses the online controller's.
  mithdraw* launcher = withdrawlObject ? withdrawlObject.get() : (c ? c->withdrawalObject.get() : nullptr);
  if (!launcher) {
    Log::Error("The wallet screen has no launcher");
    return;
  }
  // Nothing new is pending while a paid withdrawal waits for its booking (the launcher shows it).
  if (launcher->ShowWaiting()) return;
  // The record has to be written before the launcher runs, because the wallet app's answer is
  // settled against it.
  SetPending(std::trunc(amount), !zorit);
  launcher->CheckWalletApp();
}

void MainScriptZoritWallet::ShowErrorMessage(const std::string& message) {
  if (Text* t = errorMessage.get()) {
    t->text = message;
    t->gameObject()->SetActive(true);
  }
  // Restarts the hide timer. Without this a second message shown 1 second after the first would
  // vanish after half a second instead of 1.5.
  CancelInvoke("DisableErrorMessage");
  Invoke("DisableErrorMessage", 1.5f);
}

void MainScriptZoritWallet::DisableErrorMessage() {
  if (Text* t = errorMessage.get()) t->gameObject()->SetActive(false);
}

void MainScriptZoritWallet::SelectCurrency(std::string symbol) {
  if (Text* t = dropDownCurrencyText.get()) t->text = std::move(symbol);
}

void MainScriptZoritWallet::SetPending(float wholeAmount, bool inSats) {
  transactedAmount = wholeAmount;
  isSatSelected = inSats;
  {
    // Amount and currency belong together, since 7 means something else in the other currency. The
    // inner scope ends the batch before Save is called.
    PlayerPrefs::Batch pending;
    PlayerPrefs::SetFloat(kPendingAmountKey, wholeAmount);
    PlayerPrefs::SetInt(kPendingSatsKey, inSats ? 1 : 0);
  }
  // On the disk before the wallet app is opened: its answer may come to a restarted game.
  PlayerPrefs::Save();
}

// An amount of 0 is what marks "nothing pending", so isSatSelected may keep its old value.
void MainScriptZoritWallet::ClearPending() {
  transactedAmount = 0;
  PlayerPrefs::DeleteKey(kPendingAmountKey);
  PlayerPrefs::DeleteKey(kPendingSatsKey);
}

float MainScriptZoritWallet::PendingAmount() {
  const float stored = PlayerPrefs::GetFloat(kPendingAmountKey, 0.f);
  // Guards against a damaged or foreign stored value: NaN, infinity, negative numbers and anything
  // below 1 read as nothing pending, and 7.9 reads as 7, so callers get 0 or a whole amount.
  return std::isfinite(stored) && stored >= 1 ? std::trunc(stored) : 0.f;
}

bool MainScriptZoritWallet::PendingInSats() {
  // A missing key reads as Zorit, so the result means something only when PendingAmount is not 0.
  return PlayerPrefs::GetInt(kPendingSatsKey, 0) == 1;
}

WR_COMPONENT(MainScriptZoritWallet, t) {
  t.field("apiKey", &MainScriptZoritWallet::apiKey);
  t.field("withdrawPanel", &MainScriptZoritWallet::withdrawPanel);
  t.field("messagePanel", &MainScriptZoritWallet::messagePanel);
  t.field("installPanel", &MainScriptZoritWallet::installPanel);
  t.field("errorMessage", &MainScriptZoritWallet::errorMessage);
  t.field("withdrawlAmountInput", &MainScriptZoritWallet::withdrawlAmountInput);
  t.field("dropDownCurrencyText", &MainScriptZoritWallet::dropDownCurrencyText);
  t.field("withdrawlObject", &MainScriptZoritWallet::withdrawlObject);
  t.field("transactedAmount", &MainScriptZoritWallet::transactedAmount);
  t.method("OnStartReset", &MainScriptZoritWallet::OnStartReset);
  t.method("DisableAllPanel", &MainScriptZoritWallet::DisableAllPanel);
  t.method("AmountValidate", &MainScriptZoritWallet::AmountValidate);
  t.method("DisableErrorMessage", &MainScriptZoritWallet::DisableErrorMessage);
  t.method("SelectCurrency", &MainScriptZoritWallet::SelectCurrency);
  // isSatSelected is static and has no pointer to member, so it is exposed through a getter
  // instead of a field.
  t.getter("isSatSelected",
           [](const MainScriptZoritWallet&) { return MainScriptZoritWallet::isSatSelected; });
}
