#pragma once
// Links the player's payment-service (ZEBEDEE) account: the authorisation page opens in the phone's
// browser (OAuth 2 authorisation code with PKCE S256), the browser comes back into the game through a
// deep link (the app running) or as the launch address (the app was closed meanwhile), and the title's
// cloud script "getUserData" exchanges the code for the player's gamer tag and e-mail.
//
// An answer is taken only when the link starts with `redirectUrl` and carries the state of the login
// this phone started last. The exchange waits for the backend login (a cold start through the link
// delivers it before the login is done) and, when it gets no answer, is tried again once the title
// answers again or after a pause; the stored state and verifier are cleared only when the exchange
// succeeded or was refused, so a link works once and a lost exchange can still be completed. The code
// is kept in memory only. The code, the verifier and the e-mail never reach the log.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}  // namespace wr

class ZBDLoginController : public wr::Component {
 public:
  static inline wr::Ref<ZBDLoginController> instance;

  // Preference keys of the login in progress.
  static constexpr const char* kVerifierKey = "verifier";
  static constexpr const char* kStateKey = "state";

  // Settings; empty ones take "services.zbdBaseUrl", "services.zbdClientId" and "services.zbdRedirect".
  std::string baseUrl;  // ends in "/"
  std::string clientId;
  std::string redirectUrl;
  bool WannaUseFirebase = false;

  std::string zbdTag;
  std::string zbdEmail;
  wr::Ref<wr::Text> emailText;
  wr::Ref<wr::Text> GamerTagText;
  bool LoggedIn = false;  // "getUserData" answered with an identity in this run of the app

  void Awake() override;
  void OnDestroy() override;

  void LoginViaBrowser();
  void StartLogin();
  void ContinueLogin(std::string url);
  void onDeepLinkActivated(std::string url);
  // Sends the exchange of an answer that waits (for the login, for the network); by name after a pause.
  void ContinuePendingLogin();

  // The percent-decoded value of the query parameter `name` (letter case ignored, the whole name
  // compared: "error_code" is not "code"); empty when absent.
  static std::string getParam(const std::string& url, const std::string& name);
  // Verifier (43 characters of Base64url) and its S256 challenge.
  static std::pair<std::string, std::string> GeneratePKCE();
  static std::array<uint8_t, 32> Sha256(const std::string& text);
  // Base64 to Base64url: "+" to "-", "/" to "_", "=" removed.
  static std::string URLEncode(std::string text);
  // Whether `url` is an answer to this game: it starts with `redirect` followed by its query, a
  // fragment or nothing.
  static bool IsRedirect(const std::string& url, const std::string& redirect);

  // The settings as used (a field, else its setting).
  std::string effectiveBaseUrl() const;
  std::string effectiveClientId() const;
  std::string effectiveRedirectUrl() const;

 private:
  // Seconds of game time between tries of an exchange that got no answer.
  static constexpr float kRetrySeconds = 5.0f;
  void Exchange();
  void OnUserData(const nlohmann::json& functionResult);
  void SpendLogin();
  bool isLive() const { return instance.get() == this; }
  int deepLinkListener_ = 0;
  int loginListener_ = 0;
  int networkListener_ = 0;
  std::string pendingLink_;  // an answer of this login whose exchange has not been answered
  bool exchanging_ = false;
};
