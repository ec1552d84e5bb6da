/*
 * Runs a login that leaves the app and comes back by link. StartLogin stores a fresh state and
 * verifier and opens the page; ContinueLogin checks the returning link against that state and puts
 * it in pendingLink_; ContinuePendingLogin sends it through Exchange once the backend login is
 * there; OnUserData records the identity. State and verifier lie in the preferences because the
 * app may be closed in between. Listeners and answers hold a Ref and test it first, since the
 * controller may be gone when they run.
 */
#include "game/online/ZBDLoginController.h"

#include <algorithm>
#include <cctype>

#include "game/online/FireBaseDatabaseController.h"
#include "game/online/PlayfabGameController.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SingleInstance.h"
#include "platform/net/Json.h"
#include "platform/net/Url.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// 'C' gives 2 + 10 = 12. The -1 for any other character is how PercentDecode recognises a broken
// escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Query values are form-encoded: "%XX" is a byte and "+" a blank. A broken escape stays as written.
std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, the slash. In a text ending in "%2" the length test above
      // fails, and the "%" is copied as it stands.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void ZBDLoginController::Awake() {
  // An instance that is not kept leaves before it registers anything, so its three listener
  // handles stay 0.
  if (!KeepSingleInstance(instance, this)) return;
  Ref<ZBDLoginController> self = this;
  deepLinkListener_ = device::Services().AddDeepLinkListener([self](const std::string& url) {
    if (ZBDLoginController* c = self.get()) c->onDeepLinkActivated(url);
  });
  // Serves both events below. Either may fire with no answer waiting, and ContinuePendingLogin
  // then does nothing.
  const auto resume = [self] {
    if (ZBDLoginController* c = self.get()) c->ContinuePendingLogin();
  };
  loginListener_ = PlayfabGameController::loggedInEvent.Add(resume);
  networkListener_ = PlayfabGameController::networkReturnedEvent.Add(resume);
  // Started through the link (the game was closed while the player was in the browser).
  const std::string launch = device::Services().LaunchUrl();
  // Comes after the listeners are added: on a cold start the link usually has to wait, and
  // loggedInEvent is what resumes it.
  if (!launch.empty()) onDeepLinkActivated(launch);
}

void ZBDLoginController::OnDestroy() {
  if (deepLinkListener_) device::Services().RemoveDeepLinkListener(deepLinkListener_);
  PlayfabGameController::loggedInEvent.Remove(loginListener_);
  PlayfabGameController::networkReturnedEvent.Remove(networkListener_);
  deepLinkListener_ = loginListener_ = networkListener_ = 0;
}

std::string ZBDLoginController::effectiveBaseUrl() const {
  std::string base = baseUrl.empty() ? Config::GetString("services.zbdBaseUrl") : baseUrl;
  // StartLogin appends its path without a leading slash, so the base has to end in one.
  if (!base.empty() && base.back() != '/') base += '/';
  return base;
}

std::string ZBDLoginController::effectiveClientId() const {
  return clientId.empty() ? Config::GetString("services.zbdClientId") : clientId;
}

std::string ZBDLoginController::effectiveRedirectUrl() const {
  return redirectUrl.empty() ? Config::GetString("services.zbdRedirect") : redirectUrl;
}

void ZBDLoginController::LoginViaBrowser() {
  StartLogin();
}

void ZBDLoginController::StartLogin() {
  const std::string base = effectiveBaseUrl();
  const std::string redirect = effectiveRedirectUrl();
  // Returns before anything is stored or cleared, so a login already in progress keeps its state
  // and verifier.
  if (base.empty() || redirect.empty() || effectiveClientId().empty()) {
    Log::Error("The payment-service login is not configured (base address, client id, redirect address)");
    return;
  }
  pendingLink_.clear();  // an answer of the login this one replaces is not taken any more
  // Only the challenge goes into the address; the verifier is held back until Exchange, where it
  // proves that both requests come from the same login.
  auto [verifier, challenge] = GeneratePKCE();
  const std::string state = crypto::SecureRandomUuid();
  Log::RegisterSecret(verifier);
  PlayerPrefs::SetString(kVerifierKey, verifier);
  // Overwrites the state of an earlier login, whose late answer then fails the comparison in
  // ContinueLogin.
  PlayerPrefs::SetString(kStateKey, state);
  // Challenge and state need no percent-encoding: Base64url and a UUID consist of letters, digits,
  // "-" and "_".
  const std::string address = base + "v0/oauth2/authorize?redirect_uri=" + net::PercentEncode(redirect) +
                              "&scope=user&client_id=" + net::PercentEncode(effectiveClientId()) +
                              "&response_type=code&code_challenge=" + challenge +
                              "&code_challenge_method=S256&state=" + state;
  Log::Info("zbdOauthUrl:" + address);
  if (!device::Services().OpenURL(address))
    Log::Warning("The payment-service login page could not be opened");
}

void ZBDLoginController::onDeepLinkActivated(std::string url) {
  ContinueLogin(std::move(url));
}

// With the redirect "app:back", "app:back?code=1" passes, but "app:backup?code=1" fails because
// "u" follows the prefix. A redirect that itself ends in "?" or "&" has its parameters directly
// behind it, so there any next character will do.
bool ZBDLoginController::IsRedirect(const std::string& url, const std::string& redirect) {
  if (redirect.empty() || !url.starts_with(redirect)) return false;
  if (url.size() == redirect.size()) return true;
  const char next = url[redirect.size()];
  return next == '?' || next == '#' || redirect.back() == '?' || redirect.back() == '&';
}

void ZBDLoginController::ContinueLogin(std::string url) {
  const std::string redirect = effectiveRedirectUrl();
  if (!IsRedirect(url, redirect)) return;  // some other deep link; it is not logged, it may carry a code
  const std::string code = getParam(url, "code");
  const std::string state = getParam(url, "state");
  Log::RegisterSecret(code);
  const std::string expected = PlayerPrefs::GetString(kStateKey, "");
  // The two empty tests matter: with no login in progress, a link without a state would otherwise
  // compare equal to the missing stored one.
  if (state.empty() || expected.empty() || state != expected) {
    Log::Warning("A payment-service answer was ignored: it does not belong to the login this phone started");
    return;
  }
  // Reached only with a matching state, so a foreign link without a code cannot end the login in
  // progress.
  if (code.empty()) {
    // The player (or the service) turned the login down: this pair is done with.
    SpendLogin();
    const std::string error = getParam(url, "error");
    Log::Warning("The payment-service login was not completed" + (error.empty() ? "" : ": " + error));
    return;
  }
  pendingLink_ = std::move(url);
  ContinuePendingLogin();
}

void ZBDLoginController::ContinuePendingLogin() {
  // The login event, the network event and the timed retry can all arrive while a request is under
  // way. Without exchanging_ the same single-use code would be sent twice.
  if (pendingLink_.empty() || exchanging_) return;
  const PlayfabGameController* controller = PlayfabGameController::Instance.get();
  // The controller's flag decides whenever there is a controller; the backend client is asked only
  // without one.
  const bool loggedIn = controller ? controller->LoggedIn : backend::PlayFab().IsClientLoggedIn();
  if (!loggedIn) {
    Log::Info("The payment-service answer waits for the login");
    return;
  }
  Exchange();
}

// Ends the login for good. With the stored state gone, opening the same link again fails the check
// in ContinueLogin, and with pendingLink_ empty a late event or retry finds nothing to send.
void ZBDLoginController::SpendLogin() {
  PlayerPrefs::DeleteKey(kStateKey);
  PlayerPrefs::DeleteKey(kVerifierKey);
  pendingLink_.clear();
}

void ZBDLoginController::Exchange() {
  const std::string redirect = effectiveRedirectUrl();
  const std::string code = getParam(pendingLink_, "code");
  const std::string verifier = PlayerPrefs::GetString(kVerifierKey, "");
  Log::RegisterSecret(code);
  // Registered again because the app may have been restarted since StartLogin made it.
  Log::RegisterSecret(verifier);
  // The redirect address goes along a second time because OAuth 2 compares it with the one in the
  // authorisation request, so both have to come from the same setting.
  backend::ExecuteCloudScriptRequest request{
      .FunctionName = "getUserData",
      .FunctionParameter = ordered_json{{"client_id", effectiveClientId()},
                                        {"code_verifier", verifier},
                                        {"grant_type", "authorization_code"},
                                        {"redirect_uri", redirect},
                                        {"code", code}},
      .GeneratePlayStreamEvent = true};
  Ref<ZBDLoginController> self = this;
  // Set before the call, so that an answer delivered at once would still have the last word on the
  // flag.
  exchanging_ = true;
  backend::PlayFab().ExecuteCloudScript(
      request,
      [self](const backend::ExecuteCloudScriptResult& result) {
        ZBDLoginController* c = self.get();
        if (!c) return;
        c->exchanging_ = false;
        if (PlayfabGameController* controller = PlayfabGameController::Instance.get())
          controller->NoteAnswered(true);
        // The title answered: linked or refused, this pair is used up.
        c->SpendLogin();
        // PlayFab reports an error raised inside the script in an otherwise successful answer. The
        // pair is already spent by now, so the player has to start a new login.
        if (result.Error) {
          Log::Warning("Failed to execute cloud script. Error: " + result.Error->Error + ": " +
                       result.Error->Message);
          return;
        }
        c->OnUserData(result.FunctionResult);
      },
      [self](const backend::PlayFabError& error) {
        ZBDLoginController* c = self.get();
        if (!c) return;
        c->exchanging_ = false;
        Log::Warning("Failed to execute cloud script. Error: " + error.GenerateErrorReport());
        // Separates a refusal by the title, which ends the login, from silence, which leaves link,
        // state and verifier in place for another try.
        const bool noAnswer = PlayfabGameController::IsNoAnswer(error);
        if (PlayfabGameController* controller = PlayfabGameController::Instance.get())
          controller->NoteAnswered(!noAnswer);
        if (!noAnswer) {
          c->SpendLogin();
          return;
        }
        // Kept: the same answer is exchanged once the title can be reached.
        c->CancelInvoke("ContinuePendingLogin");
        // The cancel before it keeps a single retry scheduled. Going through ContinuePendingLogin
        // rather than Exchange checks the login anew, and if an event has resumed the exchange
        // first, the timer's call stops at exchanging_ or the empty link.
        c->Invoke("ContinuePendingLogin", kRetrySeconds);
      });
}

void ZBDLoginController::OnUserData(const json& functionResult) {
  Log::Info("Successfully executed cloud script.");
  const bool success = net::GetBool(functionResult, "success");
  // Points into functionResult without copying; it stays null when the answer is no object or has
  // no "data", and tag and e-mail are then empty.
  const json* data =
      functionResult.is_object() && functionResult.contains("data") ? &functionResult["data"] : nullptr;
  const std::string tag = data ? net::GetString(*data, "gamertag") : "";
  const std::string email = data ? net::GetString(*data, "email") : "";
  Log::RegisterSecret(email);
  Log::Info("Received message: " + net::GetString(functionResult, "type") + " " +
            (success ? "success" : "failed"));
  // Success without a gamer tag counts as a refusal, while a missing e-mail does not. An identity
  // linked earlier in this run is left as it was.
  if (!success || tag.empty()) {
    Log::Warning("The payment-service login was refused; the account is not linked");
    return;
  }
  LoggedIn = true;
  zbdTag = tag;
  zbdEmail = email;
  Log::Info("Payment-service account linked: " + zbdTag);
  SetLabel(emailText, zbdEmail);
  SetLabel(GamerTagText, zbdTag);
  if (WannaUseFirebase) {
    if (FireBaseDatabaseController* db = FireBaseDatabaseController::instance.get()) {
      db->PostToDatabase();
    } else {
      Log::Warning("WannaUseFirebase is set but there is no database controller");
    }
  }
}

// ---------------------------------------------------------------------------------------------

std::string ZBDLoginController::getParam(const std::string& url, const std::string& name) {
  const size_t query = url.find('?');
  if (query == std::string::npos) return "";
  std::string_view rest(url);
  rest.remove_prefix(query + 1);
  // A fragment is not part of the query; left in, it would stick to the last value, so that
  // "state=a#b" gave "a#b".
  if (const size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  while (!rest.empty()) {
    const size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    const size_t eq = pair.find('=');
    // Splitting happens before decoding, so an encoded "&" or "=" stays inside its value. For
    // "a=1&code=x%2By" and the name "code" the first pair is passed over and the second gives
    // "x+y". A bare name without "=" gives an empty text, the same as an absent one.
    if (EqualsNoCase(PercentDecode(pair.substr(0, eq)), name))
      return eq == std::string_view::npos ? "" : PercentDecode(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return "";
}

std::pair<std::string, std::string> ZBDLoginController::GeneratePKCE() {
  const std::vector<uint8_t> bytes = crypto::SecureRandomBytes(32);
  // 32 bytes make 44 Base64 characters, the last of them "="; dropping it leaves 43, the shortest
  // verifier PKCE allows.
  std::string verifier = URLEncode(crypto::Base64Encode(bytes));
  // Hashes the verifier's text, not the 32 random bytes, because the text is what the service
  // receives and hashes for its comparison.
  const std::array<uint8_t, 32> digest = Sha256(verifier);
  std::string challenge = URLEncode(crypto::Base64Encode(digest));
  return {std::move(verifier), std::move(challenge)};
}

std::array<uint8_t, 32> ZBDLoginController::Sha256(const std::string& text) {
  return crypto::Sha256(text);
}

std::string ZBDLoginController::URLEncode(std::string text) {
  std::replace(text.begin(), text.end(), '+', '-');
  std::replace(text.begin(), text.end(), '/', '_');
  // The padding can go because the length of the text already tells how many bytes it holds.
  std::erase(text, '=');
  return text;
}

WR_COMPONENT(ZBDLoginController, t) {
  t.field("baseUrl", &ZBDLoginController::baseUrl);
  t.field("clientId", &ZBDLoginController::clientId);
  t.field("redirectUrl", &ZBDLoginController::redirectUrl);
  t.field("WannaUseFirebase", &ZBDLoginController::WannaUseFirebase);
  t.field("emailText", &ZBDLoginController::emailText);
  t.field("GamerTagText", &ZBDLoginController::GamerTagText);
  t.field("zbdTag", &ZBDLoginController::zbdTag);
  t.field("LoggedIn", &ZBDLoginController::LoggedIn);
  t.method("LoginViaBrowser", &ZBDLoginController::LoginViaBrowser);
  t.method("StartLogin", &ZBDLoginController::StartLogin);
  t.method("ContinueLogin", &ZBDLoginController::ContinueLogin);
  // The same name that Exchange passes to Invoke and CancelInvoke.
  t.method("ContinuePendingLogin", &ZBDLoginController::ContinuePendingLogin);
  t.instance([] { return ZBDLoginController::instance.get(); });
}
