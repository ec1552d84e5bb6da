// wrigglo-title-server: the local title server as a program of its own. It prints
//   listening on 127.0.0.1:PORT
//   control token: TOKEN
// on standard output and runs until SIGINT or SIGTERM.
#include <signal.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <filesystem>
#include "platform/base/Log.h"

#include "server/RunWorkerProcess.h"
#include "server/TitleBackup.h"
#include "server/TitleServer.h"

// Builds one TitleServerOptions from defaults, the command line and the environment, then either
// restores a backup and exits or serves until a stop signal. Defaults go into the options before
// their flags are registered, because the help text captures them at that moment and a flag that
// is not given leaves them alone. The order after parsing matters too: the operator key is checked
// first, then a restore is done, and only then are the descriptor limit, the signal mask and the
// server set up. The main thread serves nothing itself; after Start it prints the address and
// waits.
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
  app.add_option("--backup-interval", options.backupIntervalSeconds,
                 "Seconds between online backups of the store (0: none)")
      ->capture_default_str();
  app.add_option("--backups-kept", options.backupsKept, "Numbered backups kept (<db>.backup.1 is the newest)")
      ->capture_default_str();
  std::string restore;
  app.add_option("--restore", restore,
                 "Put this backup in the place of the store given with --db (the server must not be running "
                 "on it), then exit");
  std::string verifier = wr::server::SiblingProgram("wrigglo-verify");
  // Falls back to the path under ../app without a second check. Only an empty string switches the
  // verifier off below; a path that names no file does not.
  if (!std::filesystem::exists(verifier)) verifier = wr::server::SiblingProgram("../app/wrigglo-verify");
  app.add_option("--verifier", verifier, "The run verifier worker program (empty: runs wait unverified)")
      ->capture_default_str();
  app.add_option("--verifiers", options.runVerifierWorkers, "Verifier worker processes (0: one per core)")
      ->capture_default_str();
  app.add_option("--run-time-limit-ms", options.runJobTimeLimitMs, "Wall time one replay may take")
      ->capture_default_str();
  app.add_option("--run-max-open-tickets", options.runMaxOpenTickets, "Open run tickets one player may hold")
      ->capture_default_str();
  app.add_option("--io-threads", options.ioThreads, "Threads that read and write the connections")
      ->capture_default_str();
  options.maxConnections = 4096;
  app.add_option("--max-connections", options.maxConnections,
                 "Open connections beyond this are refused (503)")
      ->capture_default_str();
  app.add_flag("--allow-client-grants", options.allowClientGrants,
               "Let game clients grant themselves points (\"addPoint\"); off: points come from the title's "
               "own decisions");
  std::error_code ec;
  // The error code overload keeps a missing or unreadable folder from throwing: it counts as no
  // folder, and webBuildDir keeps its default.
  if (std::filesystem::is_directory(WRIGGLO_WEB_BUILD_DIR, ec)) options.webBuildDir = WRIGGLO_WEB_BUILD_DIR;
  app.add_option("--web", options.webBuildDir, "Folder of the web build, served at /play/ (empty: none)")
      ->capture_default_str();
  bool quiet = false;
  app.add_option("--max-point-grant-per-day", options.maxPointGrantPerDay,
                 "Points a player may be granted per server day (addPoint)")
      ->capture_default_str();
  app.add_flag("--quiet", quiet, "Do not log every request");
  std::string adminKeyFile;
  app.add_option("--admin-key-file", adminKeyFile,
                 "File holding the operator key of the dashboard at /admin/ (or set WRIGGLO_ADMIN_KEY); "
                 "without one there is no dashboard");
  options.adminWebRoot = WRIGGLO_WEB_DIR;
  app.add_option("--web-root", options.adminWebRoot, "Folder of the dashboard's page")->capture_default_str();
  // The macro returns from main on a bad flag and also after --help, so nothing below runs in
  // those cases.
  CLI11_PARSE(app, argc, argv);
  options.logRequests = !quiet;
  if (!verifier.empty()) {
    const std::vector<std::string> command = {verifier, "--max-frames", std::to_string(options.runMaxFrames),
                                              "--max-bytes", std::to_string(options.runMaxRecordBytes)};
    // Captures the command by copy, because the vector ends with this block while the factory
    // lives on in the options. Each call builds a new worker object with the same arguments.
    options.runVerifierFactory = [command] {
      return std::make_unique<wr::server::RunWorkerProcess>(command);
    };
  }
  // The key is read from a file or the environment, never from the command line, where every user of
  // the machine could read it in the process list.
  if (!adminKeyFile.empty()) {
    std::ifstream in(adminKeyFile);
    // Takes the first line only, without its newline. A named file that cannot be opened, is empty
    // or begins with an empty line ends the program; the environment variable is not tried in its
    // place.
    if (!in || !std::getline(in, options.adminKey) || options.adminKey.empty()) {
      std::cerr << "wrigglo-title-server: cannot read an operator key from " << adminKeyFile << "\n";
      return 1;
    }
  } else if (const char* key = std::getenv("WRIGGLO_ADMIN_KEY"); key && *key) {
    options.adminKey = key;
  }
  // Holds for both sources of the key: 15 characters end the program, 16 pass. An empty key passes
  // as well and means no dashboard.
  if (!options.adminKey.empty() && options.adminKey.size() < 16) {
    std::cerr << "wrigglo-title-server: the operator key must have at least 16 characters\n";
    return 1;
  }
  if (!restore.empty()) {
    std::string error;
    // Runs before a TitleServer exists, so this process has not opened the store it is about to
    // replace.
    if (!wr::server::TitleBackup::Restore(restore, options.dbPath, error)) {
      std::fprintf(stderr, "wrigglo-title-server: %s\n", error.c_str());
      return 1;
    }
    std::printf("restored %s to %s\n", restore.c_str(), options.dbPath.c_str());
    return 0;
  }

  // Every connection is a descriptor: take all the process may have (the soft limit is often 1,024).
  rlimit files{};
  // With a soft limit of 1,024 the default 4096 connections could never all be open. A process may
  // raise its soft limit up to the hard one without privileges; if the call fails, the server goes
  // on with the old limit.
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  // Block the stop signals before any thread starts, so that only sigwait below receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Threads inherit the mask of the thread that creates them, so this has to stay above the
  // server's construction. Unblocked, either signal would end the process by its default action,
  // without Stop.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  // Done before the constructor, so the key is registered ahead of the first line the server could
  // log.
  if (!options.adminKey.empty()) wr::Log::RegisterSecret(options.adminKey);
  wr::server::TitleServer server(options);
  if (!server.Start()) {
    std::fprintf(stderr, "wrigglo-title-server: %s\n",
                 server.startError().empty() ? "cannot start" : server.startError().c_str());
    return 1;
  }
  // The token goes to standard output only, never to the log.
  wr::Log::RegisterSecret(server.controlToken());
  const std::string address = server.baseUrl().substr(std::string("http://").size());
  std::printf("listening on %s\ncontrol token: %s\n", address.c_str(), server.controlToken().c_str());
  if (!options.adminKey.empty()) std::printf("dashboard: %s/admin/\n", address.c_str());
  // Standard output into a pipe is buffered in blocks, and the main thread now sleeps in sigwait.
  // Without the flush a program waiting for the address would not see it.
  std::fflush(stdout);

  int received = 0;
  // Returns for either signal, so both end in the same orderly Stop and exit status 0.
  sigwait(&signals, &received);
  wr::Log::Info("title server: stopping");
  server.Stop();
  return 0;
}
