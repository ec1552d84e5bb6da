#include "game/online/LocalTitle.h"
#include "game/online/TitleAddresses.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "server/RunWorkerProcess.h"
#include "server/TitleServer.h"

namespace {

struct LocalTitle {
  bool tried = false;
  std::unique_ptr<wr::server::TitleServer> server;  // its destructor stops it at exit
  std::string notice;                               // shown to the player once the screens are up
};

LocalTitle& State() {
  static LocalTitle state;
  return state;
}

// Every address of the title points at a loopback port nothing answers on: calls fail at once, as with the
// title unreachable, and nothing goes to a real service in its place.
void GoOffline() {
  TitleAddresses::PointAt("http://127.0.0.1:9");
}

}  // namespace

std::string LocalTitleNotice() {
  return State().notice;
}

void StartLocalTitleIfConfigured() {
  LocalTitle& state = State();
  if (state.tried) return;
  state.tried = true;

  const std::string configured = wr::Config::GetString("backend.baseUrl");
  if (!configured.empty() && configured != "local") return;

  std::string titleId = wr::Config::GetString("backend.titleId");
  if (titleId.empty()) titleId = kDefaultTitleId;
  wr::server::TitleServerOptions options;
  // "backend.localDb" lets two data directories (two phones) share one local title.
  const std::string sharedDb = wr::Config::GetString("backend.localDb");
  options.dbPath = sharedDb.empty() ? (wr::Paths::DataDir() / "title.sqlite3").string() : sharedDb;
  options.titleId = titleId;
  // A fixed seed makes the wheel's results repeatable (scenario runs); 0 keeps them secure random.
  options.wheelSeed = static_cast<uint64_t>(std::max(0, wr::Config::GetInt("backend.localWheelSeed", 0)));
  // Only for test runs that fund a player by hand; the game itself never grants its own points.
  options.allowClientGrants = wr::Config::GetBool("backend.localClientGrants", false);
  // Recorded runs are replayed by worker processes of the game's verifier (one engine per process: the
  // engine is single-threaded with globals), started on the first submission.
  // "backend.localVerifier" names another worker program (tests).
  std::string verifier = wr::Config::GetString("backend.localVerifier");
  if (verifier.empty()) verifier = wr::server::SiblingProgram("wrigglo-verify");
  if (std::filesystem::exists(verifier)) {
    options.runVerifierWorkers = wr::Config::GetInt("backend.localVerifiers", 0);
    const std::vector<std::string> command = {verifier, "--max-frames", std::to_string(options.runMaxFrames),
                                              "--max-bytes", std::to_string(options.runMaxRecordBytes)};
    options.runVerifierFactory = [command] {
      return std::make_unique<wr::server::RunWorkerProcess>(command);
    };
  }
  auto server = std::make_unique<wr::server::TitleServer>(std::move(options));
  if (!server->Start()) {
    wr::Log::Error("The local title server could not start; online features are unavailable in this run");
    if (server->storeRefused()) {
      // The store is kept exactly as it is (a backup can be restored over it); the game plays offline
      // rather than on an empty title that would show every balance as 0.
      state.notice =
          "Your online account could not be opened, so the game is playing offline. "
          "Your points are safe and wait for a repair.";
      GoOffline();
    }
    return;
  }

  const std::string base = server->baseUrl();
  TitleAddresses::PointAt(base);
  wr::backend::PlayFab().SetTitleId(titleId);
  if (!server->options().oauthClients.empty()) {
    TitleAddresses::SetDefault("services.zbdClientId", server->options().oauthClients.front().clientId);
    TitleAddresses::SetDefault("services.zbdRedirect", server->options().oauthClients.front().redirectUri);
  }
  wr::Log::Info("Local title server at " + base);
  state.server = std::move(server);
}

std::string LocalTitleBaseUrl() {
  const LocalTitle& state = State();
  return state.server && state.server->running() ? state.server->baseUrl() : std::string();
}

wr::server::TitleServer* LocalTitleServer() {
  LocalTitle& state = State();
  return state.server && state.server->running() ? state.server.get() : nullptr;
}
