#pragma once
// The local title server: the backend title's REST interface (POST /Client/<call>) with the game's
// cloud-script functions run server-side over SQLite, plus the outside services the game reaches
// (world time, connectivity page, JSON database, payment-service authorisation) and test controls.
// It listens on loopback only, on its own threads; callers talk to it over real HTTP at baseUrl().
//
//   wr::server::TitleServer server({.dbPath = ":memory:"});
//   if (!server.Start()) ...;                // binds 127.0.0.1 on an ephemeral port
//   std::string base = server.baseUrl();     // "http://127.0.0.1:40123"
//   // POST base + "/Client/LoginWithCustomID", GET base + "/api/ip", ...
//   server.Stop();
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "server/TitleServerOptions.h"

namespace wr::server {

class TitleServer {
 public:
  explicit TitleServer(TitleServerOptions options = {});
  ~TitleServer();  // stops
  TitleServer(const TitleServer&) = delete;
  TitleServer& operator=(const TitleServer&) = delete;

  // Opens the store, binds the port and starts answering. False (with the reason logged) when the
  // address is not loopback, the store cannot be opened or the port cannot be bound.
  bool Start();
  // Stops answering and joins every thread; the store closes. Safe to call twice.
  void Stop();
  bool running() const;
  // Why the last Start() failed (empty after a good start).
  const std::string& startError() const;
  // True when it failed because the store must not be served: damaged, of a layout this server cannot
  // read, or with balances that disagree with the ledger. The file is left exactly as it was.
  bool storeRefused() const;

  // The bound port (after Start), and "http://127.0.0.1:<port>".
  int port() const;
  std::string baseUrl() const;
  // Required in the X-Control-Token header of /__control/... requests.
  const std::string& controlToken() const;
  const TitleServerOptions& options() const;

  // The test controls, also reachable over HTTP (see README.md).
  // Moves the server clock by `seconds` (adds up); returns the total shift.
  int64_t ShiftClock(int64_t seconds);
  // The next `count` calls of `api` fail with `errorName`. False when the error name is unknown.
  bool FailNextCalls(const std::string& api, int count, const std::string& errorName = "ServiceUnavailable");
  // Closes the listening socket for `duration` (new connections are refused), then listens again on
  // the same port. Open connections are closed too.
  void RefuseConnectionsFor(std::chrono::milliseconds duration);
  // Takes an online backup now (as the backup interval does); the file written, empty on failure.
  std::string BackupNow();
  // Books a score the title verified for a player (see TitleStatistics::BookVerifiedScore): -1 when there
  // is no such player, else the number of tournament boards it was posted to.
  int BookVerifiedScore(const std::string& playerId, int32_t score);
  // Pending failures dropped (the clock stays shifted).
  void ClearFailures();
  // Clock shift back to 0, pending failures dropped.
  void ResetControls();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr::server
