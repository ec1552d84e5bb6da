// Scenario scripts run against the real game scenes: a bad script is an error line and an exit code,
// never a crash. Scripts that would play for long are skipped (they find nothing more, just slowly).
#include <cstddef>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "app/ScenarioRunner.h"
#include "fuzz/GameFuzzing.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"

namespace {

// Game seconds the script would play, counting only "advance" steps at the top level.
double PlayTime(const nlohmann::json& script) {
  double fps = 60;
  if (const auto it = script.find("fps"); it != script.end() && it->is_number()) fps = it->get<double>();
  if (!(fps > 0 && fps <= 240)) return 0;  // refused by the runner before anything plays
  double seconds = 0;
  if (const auto steps = script.find("steps"); steps != script.end() && steps->is_array()) {
    for (const auto& step : *steps) {
      if (!step.is_object()) continue;
      const auto advance = step.find("advance");
      if (advance != step.end() && advance->is_number()) seconds += advance->get<double>() * fps / 60.0;
    }
  }
  return seconds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wr::fuzzing::SetUpGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json script = nlohmann::json::parse(data, data + size, nullptr, false);
  if (!script.is_object()) return 0;
  const double seconds = PlayTime(script);
  if (!(seconds >= 0 && seconds <= 2.0)) return 0;
  wr::PlayerPrefs::OpenInMemory();
  {
    wr::Engine engine(std::make_unique<wr::ManualClock>(1.0 / 60.0));
    wr::RegisterGameScenes(engine);
    std::ostringstream out;
    wr::ScenarioRunner runner(engine, out);
    const wr::ScenarioResult result = runner.Run(script);
    if (!result.ok && result.exitCode == 0) __builtin_trap();
  }
  wr::PlayerPrefs::Close();
  return 0;
}
