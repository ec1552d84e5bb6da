#pragma once
// Stand-in for the payment service's OAuth 2 authorisation server (authorisation-code flow with PKCE,
// S256 only). The browser asks GET /v0/oauth2/authorize; consent is given at once and the browser is
// sent back to the registered redirect address with a one-time code. The cloud script "getUserData"
// then exchanges the code, which succeeds only with the client id, redirect address and code verifier
// that belong to it, and links the payment-service identity to the calling player.
#include <map>
#include <string>

#include "server/CallContext.h"

namespace wr::server::ZbdAuthority {

struct AuthorizeAnswer {
  int status = 302;
  std::string location;  // for 302: the redirect address with "code" and "state" (or "error")
  std::string body;      // for 4xx: a short text/plain explanation
};

// `query` is the request's query parameters. An unknown client id or an unregistered redirect address
// answer 400 without a redirect (so a forged request cannot bounce the browser anywhere); the other
// request errors redirect with "error" as RFC 6749 section 4.1.2.1 describes.
AuthorizeAnswer Authorize(const CallContext& ctx, const std::multimap<std::string, std::string>& query);

struct Identity {
  std::string gamertag;
  std::string email;
};

// Redeems a code for ctx.playerId. Throws ApiError InvalidParams for malformed fields and
// NotAuthorized ("invalid_grant: ...") for an unknown, used or expired code and for any mismatch.
Identity Exchange(const CallContext& ctx, const std::string& clientId, const std::string& codeVerifier,
                  const std::string& grantType, const std::string& redirectUri, const std::string& code);

}  // namespace wr::server::ZbdAuthority
