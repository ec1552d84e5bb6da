#pragma once
// Runs a scenario script headless and prints one JSON object per line (see the README for the format).
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace wr {

class Engine;

struct ScenarioResult {
  bool ok = false;
  int exitCode = 0;  // 0 ok, 1 bad script, 2 a step failed
  int errorLines = 0;
};

// Adds the steps of the other layers (click, joystick, network, ads) to the script hooks.
void RegisterScriptSteps();
// Deep links, browser, focus, wallet app, phone clock and title controls (app/CashoutSteps.cpp).
void RegisterCashoutSteps();

class ScenarioRunner {
 public:
  // `out` receives the JSON lines. The engine must be configured (scenes registered) but not yet started.
  ScenarioRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) { RegisterScriptSteps(); }
  ScenarioResult Run(const nlohmann::json& script);
  ScenarioResult RunFile(const std::string& path);
  // Lines logged before the runner listened (start-up: a corrupt, locked or read-only store). Run
  // prints them first, as log lines, and counts their errors.
  void AddStartupLines(std::vector<LogLine> lines) { startupLines_ = std::move(lines); }

 private:
  std::string RunStep(const nlohmann::json& step);
  std::string Spawn(const nlohmann::json& arg);
  void Print(nlohmann::json line);
  void Advance(double seconds);
  nlohmann::json Snapshot(const nlohmann::json& request, std::string& error);

  Engine& engine_;
  std::ostream& out_;
  double fps_ = 60;
  std::vector<LogLine> startupLines_;
};

}  // namespace wr
