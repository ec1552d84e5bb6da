// wrigglo-title-server: the local title server as a program of its own. It prints
//   listening on 127.0.0.1:PORT
//   control token: TOKEN
// on standard output and runs until SIGINT or SIGTERM.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/base/Log.h"
#include "server/TitleServer.h"

int main(int argc, char** argv) {
  wr::server::TitleServerOptions options;
  options.dbPath = "wrigglo-title.db";
  options.logRequests = true;

  CLI::App app{"Local stand-in for the Wrigglo 3D backend title and the services the game reaches"};
  app.add_option("--port", options.port, "TCP port; 0 picks a free ephemeral port")->capture_default_str();
  app.add_option("--db", options.dbPath, "SQLite file of the title's data (\":memory:\" keeps nothing)")
      ->capture_default_str();
  app.add_option("--bind", options.bindAddress, "Loopback address to listen on")->capture_default_str();
  app.add_option("--title-id", options.titleId, "Title id a login must name (empty accepts any)");
  app.add_option("--threads", options.workerThreads, "Worker threads")->capture_default_str();
  std::error_code ec;
  if (std::filesystem::is_directory(WRIGGLO_WEB_BUILD_DIR, ec)) options.webBuildDir = WRIGGLO_WEB_BUILD_DIR;
  app.add_option("--web", options.webBuildDir, "Folder of the web build, served at /play/ (empty: none)")
      ->capture_default_str();
  bool quiet = false;
  app.add_flag("--quiet", quiet, "Do not log every request");
  CLI11_PARSE(app, argc, argv);
  options.logRequests = !quiet;

  // Block the stop signals before any thread starts, so that only sigwait below receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  wr::server::TitleServer server(options);
  if (!server.Start()) return 1;
  // The token goes to standard output only, never to the log.
  wr::Log::RegisterSecret(server.controlToken());
  const std::string address = server.baseUrl().substr(std::string("http://").size());
  std::printf("listening on %s\ncontrol token: %s\n", address.c_str(), server.controlToken().c_str());
  std::fflush(stdout);

  int received = 0;
  sigwait(&signals, &received);
  wr::Log::Info("title server: stopping");
  server.Stop();
  return 0;
}
