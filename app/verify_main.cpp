// wrigglo-verify: a verifier worker of the title server. Replays recorded runs with the game's own
// simulation, headless, one at a time: requests on standard input, answers on standard output (the
// protocol of server/RunWorkerProcess.h). Started and replaced by the title server, not by hand.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/GameTypes.h"
#include "app/RunWorker.h"
#include "platform/base/Log.h"

int main(int argc, char** argv) {
  CLI::App cli{"Wrigglo 3D run verifier worker"};
  wr::RunRecordLimits limits;
  cli.add_option("--max-frames", limits.maxFrames, "Longest record replayed, in frames")
      ->capture_default_str();
  cli.add_option("--max-bytes", limits.maxBytes, "Largest record replayed, in bytes")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  wr::Log::SetConsole(false);
  RegisterGameTypes();
  std::ios::sync_with_stdio(false);
  return wr::ServeReplays(std::cin, std::cout, limits);
}
