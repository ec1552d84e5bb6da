/*
 * Issues and redeems one-time authorization codes, with a row of `oauth_codes` as the link between
 * the two steps. Authorize validates the browser's request, stores the code's hash with the
 * client, redirect address, challenge and expiry, and returns the raw code in a redirect. Exchange
 * finds the row by the same hash, compares it with what the caller sends, marks it used and then
 * returns the identity on the player's row, creating that on first use. Both steps therefore have
 * to hash the code in the same way.
 */
#include "server/ZbdAuthority.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "server/ApiError.h"
#include "server/ServerCrypto.h"

namespace wr::server::ZbdAuthority {

namespace {
// A digest has 256 bits, and at 6 bits a character that fills 43 characters once the padding is
// dropped.
constexpr size_t kChallengeLength = 43;  // Base64url of a SHA-256 digest

// Both PercentEncode and the verifier check in Exchange rely on this set, so a change here alters
// both. The cast is needed because isalnum is undefined for negative char values.
bool IsUnreserved(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Empty text passes, so the caller has to check the length itself.
bool IsBase64Url(const std::string& text) {
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  }
  return true;
}

std::string PercentEncode(const std::string& text) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    if (IsUnreserved(c)) {
      out += c;
    } else {
      // Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. The byte 0x2F
      // gives digits 2 and 15, hence %2F; without the unsigned cast, bytes from 0x80 up could
      // index before the digit table.
      const auto b = static_cast<unsigned char>(c);
      out += '%';
      out += kDigits[b >> 4];
      out += kDigits[b & 15];
    }
  }
  return out;
}

// The single value of a parameter; a parameter given twice counts as malformed (RFC 6749 3.1).
std::optional<std::string> Single(const std::multimap<std::string, std::string>& query,
                                  const std::string& key, bool& duplicated) {
  auto [first, last] = query.equal_range(key);
  if (first == last) return std::nullopt;
  // The flag is set but never cleared, so one variable can gather duplicates over several calls.
  // The first value is still returned.
  if (std::next(first) != last) duplicated = true;
  return first->second;
}

// The pointer refers into ctx.options and must not outlive it.
const OAuthClient* FindClient(const CallContext& ctx, const std::string& clientId) {
  for (const OAuthClient& c : ctx.options.oauthClients) {
    if (c.clientId == clientId) return &c;
  }
  return nullptr;
}

// A registered address may already carry a query; one ending in `?x=1` is continued with & instead
// of a second question mark.
std::string WithQuery(const std::string& address, const std::string& query) {
  return address + (address.find('?') == std::string::npos ? "?" : "&") + query;
}

// Builds the error without throwing it, so the `throw` stays visible at each check in Exchange.
ApiError Refused(const char* field, const std::string& reason) {
  nlohmann::json details = {{field, nlohmann::json::array({reason})}};
  return ApiError("NotAuthorized", "invalid_grant: " + reason, details);
}
}  // namespace

AuthorizeAnswer Authorize(const CallContext& ctx, const std::multimap<std::string, std::string>& query) {
  bool duplicated = false;
  const auto clientId = Single(query, "client_id", duplicated);
  const auto redirectUri = Single(query, "redirect_uri", duplicated);
  const auto responseType = Single(query, "response_type", duplicated);
  const auto challenge = Single(query, "code_challenge", duplicated);
  const auto method = Single(query, "code_challenge_method", duplicated);
  const auto state = Single(query, "state", duplicated);

  // The client and its redirect address are settled first because `fail` below sends the browser
  // to client->redirectUri. Until both match, errors have to be answered directly.
  const OAuthClient* client = clientId ? FindClient(ctx, *clientId) : nullptr;
  if (!client) return {400, "", "Unknown client_id.\n"};
  // The comparison is exact, so even an added trailing slash is refused.
  if (!redirectUri || *redirectUri != client->redirectUri) {
    return {400, "", "redirect_uri is not registered for this client.\n"};
  }

  // `state` is echoed on errors as well as on success, which lets the requester match the answer
  // to its request.
  auto fail = [&](const char* error, const char* description) {
    std::string q = std::string("error=") + error + "&error_description=" + PercentEncode(description);
    if (state) q += "&state=" + PercentEncode(*state);
    return AuthorizeAnswer{302, WithQuery(client->redirectUri, q), ""};
  };
  if (duplicated) return fail("invalid_request", "a parameter was given more than once");
  if (!responseType || *responseType != "code")
    return fail("unsupported_response_type", "only code is supported");
  // A missing method is refused too: PKCE would read it as "plain", which is not supported here.
  if (!method || *method != "S256") return fail("invalid_request", "code_challenge_method must be S256");
  if (!challenge || challenge->size() != kChallengeLength || !IsBase64Url(*challenge)) {
    return fail("invalid_request", "code_challenge must be the Base64url SHA-256 of the verifier");
  }

  const std::string code = ServerCrypto::RandomToken(32);
  SqlStatement q = ctx.db.Query(
      "INSERT INTO oauth_codes(code_hash, client_id, redirect_uri, challenge, expires) VALUES(?, ?, ?, ?, "
      "?)");
  // The table receives the hash alone, so the raw code leaves this function only in the redirect.
  q.Bind(ServerCrypto::Sha256Hex(code))
      .Bind(client->clientId)
      .Bind(client->redirectUri)
      .Bind(*challenge)
      .Bind(ctx.now + ctx.options.oauthCodeLifetimeSeconds)
      .Run();
  std::string answer = "code=" + code;
  if (state) answer += "&state=" + PercentEncode(*state);
  return {302, WithQuery(client->redirectUri, answer), ""};
}

Identity Exchange(const CallContext& ctx, const std::string& clientId, const std::string& codeVerifier,
                  const std::string& grantType, const std::string& redirectUri, const std::string& code) {
  if (grantType != "authorization_code")
    throw ApiError::InvalidParam("grant_type", "must be authorization_code");
  if (code.empty()) throw ApiError::InvalidParam("code", "is required");
  // Malformed fields are rejected before the database is read and are reported as parameter
  // errors, unlike the grant refusals further down.
  if (codeVerifier.size() < 43 || codeVerifier.size() > 128 ||
      !std::all_of(codeVerifier.begin(), codeVerifier.end(), IsUnreserved)) {
    throw ApiError::InvalidParam("code_verifier", "must be 43 to 128 characters of A-Z a-z 0-9 - . _ ~");
  }

  const std::string codeHash = ServerCrypto::Sha256Hex(code);
  std::string storedClient, storedRedirect, storedChallenge;
  int64_t expires = 0;
  bool used = false;
  {
    SqlStatement q = ctx.db.Query(
        "SELECT client_id, redirect_uri, challenge, expires, used FROM oauth_codes WHERE code_hash = ?");
    q.Bind(codeHash);
    if (!q.Step()) throw Refused("code", "unknown authorization code");
    storedClient = q.Text(0);
    storedRedirect = q.Text(1);
    storedChallenge = q.Text(2);
    expires = q.Int(3);
    used = q.Int(4) != 0;
  }
  // From here on each check throws before the UPDATE below, so a refused exchange leaves the row
  // as it was.
  if (used) throw Refused("code", "authorization code already used");
  // The last second still counts: a code issued at 1000 with a lifetime of 60 works at 1060 and is
  // refused at 1061.
  if (ctx.now > expires) throw Refused("code", "authorization code expired");
  if (!ServerCrypto::ConstantTimeEquals(clientId, storedClient))
    throw Refused("client_id", "client_id does not match");
  if (redirectUri != storedRedirect) throw Refused("redirect_uri", "redirect_uri does not match");
  // The challenge is derived again from the verifier, as the table never held the verifier itself.
  if (!ServerCrypto::ConstantTimeEquals(ServerCrypto::PkceChallenge(codeVerifier), storedChallenge)) {
    throw Refused("code_verifier", "code_verifier does not match the code challenge");
  }
  {
    SqlStatement q = ctx.db.Query("UPDATE oauth_codes SET used = 1 WHERE code_hash = ?");
    q.Bind(codeHash).Run();
  }

  // One payment-service identity per player, made at the first link and kept afterwards.
  Identity identity;
  {
    SqlStatement q = ctx.db.Query("SELECT zbd_gamertag, zbd_email FROM players WHERE id = ?");
    q.Bind(ctx.playerId);
    // A null gamertag means the player was never linked. It leaves `identity` empty, which the
    // next block takes as the sign to create one.
    if (q.Step() && !q.IsNull(0)) {
      identity.gamertag = q.Text(0);
      identity.email = q.Text(1);
    }
  }
  if (identity.gamertag.empty()) {
    std::string suffix = ServerCrypto::RandomHex(4);
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    identity.gamertag = "zbd_" + suffix;
    identity.email = identity.gamertag + "@zbd.local";
    // Both columns are written in one statement, so a stored gamertag comes with its email and
    // later calls return the same pair.
    SqlStatement q = ctx.db.Query("UPDATE players SET zbd_gamertag = ?, zbd_email = ? WHERE id = ?");
    q.Bind(identity.gamertag).Bind(identity.email).Bind(ctx.playerId).Run();
  }
  return identity;
}

}  // namespace wr::server::ZbdAuthority
