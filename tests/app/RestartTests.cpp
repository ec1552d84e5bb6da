// The game binary run twice on one data directory: progress made in the first run is there in the second.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

std::string RunGame(const std::string& args) {
  std::string command = std::string(WRIGGLO_BINARY) + " " + args + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    pclose(pipe);
  }
  return out;
}

nlohmann::json LastSnapshot(const std::string& out) {
  nlohmann::json last;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    auto j = nlohmann::json::parse(out.substr(start, end - start), nullptr, false);
    if (!j.is_discarded() && j.value("kind", "") == "snapshot") last = j;
    start = end + 1;
  }
  return last;
}

TEST(AppRestart, AWonLevelIsRememberedByTheNextStart) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wrigglo-restart-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::string data = " --data-dir " + dir.string();
  std::string won =
      RunGame("--headless --script " WRIGGLO_SOURCE_DIR "/assets/scenarios/won_level.json" + data);
  ASSERT_EQ(LastSnapshot(won)["prefs"]["SelectedLevel"], 2)
      << won.substr(won.size() > 2000 ? won.size() - 2000 : 0);

  std::filesystem::path probe = dir / "probe.json";
  std::ofstream(probe) << R"({"start_scene": 1, "steps": [{"advance": 0.2},
      {"snapshot": {"prefs": ["SelectedLevel", "UnlockedLevels"],
                    "fields": [{"target": "GameHandler", "field": "levelPlaced"},
                               {"target": "Canvas/MainMenu", "field": "active"}]}}]})";
  nlohmann::json snap = LastSnapshot(RunGame("--headless --script " + probe.string() + data));
  EXPECT_EQ(snap["prefs"]["SelectedLevel"], 2);
  EXPECT_EQ(snap["fields"]["GameHandler.levelPlaced"], 2);
  EXPECT_EQ(snap["fields"]["Canvas/MainMenu.active"], true) << "a new start shows the start menu";
  std::filesystem::remove_all(dir);
}

}  // namespace
