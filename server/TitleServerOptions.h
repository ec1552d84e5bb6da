#pragma once
// Settings of the local title server. Every limit the server enforces lives here, with its default.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/RunVerifier.h"

namespace wr::server {

// An application registered with the payment-service authorisation stand-in.
struct OAuthClient {
  std::string clientId;
  std::string redirectUri;  // compared exactly, as registered
};

// One piece of the fortune wheel, in the wheel's order. A "Money" piece pays its amount in points;
// `weight` is the piece's rewardChance, its share of the spins when the wheel's results are controlled.
struct WheelPiece {
  std::string category;
  int32_t amount = 0;
  int32_t weight = 0;
};

// The wheel of assets/config/wheel.json (server/WheelTable.cpp).
std::vector<WheelPiece> BuiltInWheelPieces();
bool BuiltInWheelControlsResults();

struct TitleServerOptions {
  // Where the title's data lives; ":memory:" keeps it for the life of the server only.
  std::string dbPath = ":memory:";
  // Loopback only: "127.0.0.1" (or another 127.x address, "::1", "localhost"). Anything else is refused.
  std::string bindAddress = "127.0.0.1";
  // 0 picks a free ephemeral port; port() tells which.
  int port = 0;
  // When not empty, a login must name this title id ("TitleId"); empty accepts any non-empty id.
  std::string titleId;
  // Worker threads answering requests. Only a request being answered holds one; a kept-alive
  // connection waiting for its next request does not.
  int workerThreads = 16;
  // Open connections beyond this are answered 503 ("Connection: close") at once.
  int maxConnections = 256;
  // A request must arrive whole within this many milliseconds of its first byte (else 408 and close),
  // so clients that send slowly cannot pile up.
  int64_t requestDeadlineMs = 10000;
  // A kept-alive connection without a request for this long is closed.
  int64_t keepAliveIdleMs = 5000;
  // Log one info line per request (method, path, status; never headers, bodies or queries).
  bool logRequests = false;

  // Session tickets stay valid this long (real time; the clock shift does not age them).
  int64_t sessionLifetimeSeconds = 24 * 3600;

  // Positive grants asked for by the client, per call and per server day.
  int32_t maxPointGrantPerCall = 100;
  int32_t maxPointGrantPerDay = 1000;
  int32_t maxZoritGrantPerCall = 10;
  int32_t maxZoritGrantPerDay = 100;
  // Highest score accepted by "UpdateHighScore" and UpdatePlayerStatistics.
  int32_t maxScore = 1000000;

  // Sats a player may withdraw per server day.
  int32_t dailyRedemptionCap = 200;
  // Points given to the player who redeems a code, and to the owner of the code.
  int32_t referralRewardRedeemer = 50;
  int32_t referralRewardReferrer = 50;
  // Referral points one code's owner can earn per server day; redemptions past it still reward the
  // redeemer, the owner gets nothing more that day.
  int32_t maxReferralRewardPerReferrerPerDay = 500;
  // Links whose visit pays `shareReward` points, once per account and link ("grantShareReward").
  std::vector<std::string> shareRewardUrls = {"https://wrigglo.games/follow",
                                              "https://wrigglo.games/community"};
  int32_t shareReward = 10;
  // The fortune wheel: its eight pieces (the table the wheel page is built from), and the seed of its
  // draws (0: a secure random draw; any other value makes every player's sequence of results repeatable).
  // Its prizes count towards maxPointGrantPerDay; there is no other bound on spins.
  std::vector<WheelPiece> wheelPieces = BuiltInWheelPieces();
  uint64_t wheelSeed = 0;
  // Entry fees in whole Zorit per tournament statistic.
  int32_t feeDaily = 10;
  int32_t feeWeekly = 10;
  int32_t feeMonthly = 500;

  // Applications the payment-service authorisation stand-in knows.
  std::vector<OAuthClient> oauthClients = {{"wrigglo3d-local", "wrigglo3d://zbd-login"}};
  // Authorisation codes expire after this many seconds (server clock).
  int64_t oauthCodeLifetimeSeconds = 600;
  // "addPoint" and a positive "addZorit" are refused unless this is set: points and Zorit come from what
  // the server decided, not from a client's word. Setting it gives the client-trusted form (any client
  // may grant itself points and Zorit within maxPointGrantPerCall / maxZoritGrantPerCall and the daily
  // caps).
  bool allowClientGrants = false;
  // A file-backed store is copied online (sqlite3_backup) every this many seconds (0: never) to
  // <dbPath>.backup.1 (the newest) .. <dbPath>.backup.<backupsKept>.
  int64_t backupIntervalSeconds = 3600;
  int32_t backupsKept = 5;
  // The wheel's own rule (its "controlResultReward"): false, each piece is won 1 time in 8; true, in
  // proportion to the pieces' weights.
  bool wheelControlResultReward = BuiltInWheelControlsResults();
  // Verified runs: a ticket's life (server clock), a record's bounds (50 frames a second), the verifier
  // workers (0: one per core), a job's wall-time limit, and what makes a worker's verifier (none: the
  // submissions wait in the queue until a server with verifiers runs).
  int64_t runTicketLifetimeSeconds = 2 * 3600;
  // Open (unused, unexpired) tickets a player may hold at once, over every kind and level.
  int32_t runMaxOpenTickets = 8;
  int32_t runMaxFrames = 90000;
  int32_t runMaxRecordBytes = 1024 * 1024;
  int32_t runVerifierWorkers = 0;
  int64_t runJobTimeLimitMs = 60000;
  RunVerifierFactory runVerifierFactory = {};

  // The operator dashboard at /admin/: its key (empty: no dashboard; never logged) and the folder of its
  // page (web/ of the source tree, with the chart library installed under web/node_modules).
  std::string adminKey{};
  std::string adminWebRoot{};
  // Threads that own the connections' sockets (accepting aside): they read, parse and write, never a handler.
  int ioThreads = 2;
  // When not empty, the files of this folder (the web build) are served at /play/.
  std::string webBuildDir{};
};

}  // namespace wr::server
