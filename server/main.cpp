// wrigglo-title-server: the local title server as a program of its own. It prints
//   listening on 127.0.0.1:PORT
//   control token: TOKEN
// on standard output and runs until SIGINT or SIGTERM.
#include <signal.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cstdio>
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
  app.add_option("--io-threads", options.ioThreads, "Threads that read and write the connections")
      ->capture_default_str();
  options.maxConnections = 4096;
  app.add_option("--max-connections", options.maxConnections,
                 "Open connections beyond this are refused (503)")
      ->capture_default_str();
  bool quiet = false;
  app.add_option("--max-point-grant-per-day", options.maxPointGrantPerDay,
                 "Points a player may be granted per server day (addPoint)")
      ->capture_default_str();
  app.add_flag("--quiet", quiet, "Do not log every request");
  CLI11_PARSE(app, argc, argv);
  options.logRequests = !quiet;

  // Every connection is a descriptor: take all the process may have (the soft limit is often 1,024).
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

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
