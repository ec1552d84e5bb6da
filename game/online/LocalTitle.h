#pragma once
// The in-process title server that lets the game run offline out of the box.
//
// When the setting "backend.baseUrl" is empty or "local", StartLocalTitleIfConfigured starts a
// wr::server::TitleServer on an ephemeral loopback port, with its store at <data dir>/title.sqlite3,
// and points the backend client at it (title id: "backend.titleId", else the built-in default). The
// service settings that are empty get the local server's addresses for this run:
//   services.worldTimeUrl    <base>/api/ip            services.timeManagerUrl  <base>/timemanager.php
//   services.connectivityUrl <base>/generate_204      services.databaseRoot    <base>/db/
//   services.zbdBaseUrl      <base>/                  services.zbdClientId / services.zbdRedirect
// Any other base address is a real title: nothing is started and the client uses the setting.
// The server runs until the process ends and is stopped cleanly at exit.
#include <string>

// Idempotent: only the first call acts. A server that cannot start is logged as an error; the online
// layer then behaves as with the title unreachable. A store the server refuses (damaged, of an unknown
// layout, or not adding up) is left exactly as it is: the game plays offline and LocalTitleNotice() says so.
// "backend.localClientGrants" lets the local title accept "addPoint" from the client (test runs only).
void StartLocalTitleIfConfigured();
namespace wr::server {
class TitleServer;
}
// The running local server (for the scenario runner's title controls), null when none is running.
wr::server::TitleServer* LocalTitleServer();
// The notice for the player when the local title could not open its store (empty otherwise).
std::string LocalTitleNotice();
// The local server's base address ("http://127.0.0.1:40123"), empty when none is running.
std::string LocalTitleBaseUrl();
// The title id used when "backend.titleId" is not set.
inline constexpr const char* kDefaultTitleId = "W3D01";
