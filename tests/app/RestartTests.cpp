// The game binary run twice on one data directory: progress made in the first run is there in the second.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Runs the game through the shell and returns its standard output, blocking until the pipe closes.
// The exit status is dropped and a failed popen gives an empty string, so callers must judge a run
// by its output. Arguments are pasted in unquoted, which lets redirections work but means paths
// must not contain spaces.
std::string RunGame(const std::string& args) {
  // stderr is dropped unless the arguments send it somewhere.
  std::string command =
      std::string(WRIGGLO_BINARY) + " " + args + (args.find("2>") == std::string::npos ? " 2>/dev/null" : "");
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    pclose(pipe);
  }
  return out;
}

// Keeps the latest line that parses as JSON and has the kind "snapshot". With none found it
// returns null, and indexing that gives null again, so a caller's comparison fails instead of
// crashing.
nlohmann::json LastSnapshot(const std::string& out) {
  nlohmann::json last;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    // With exceptions turned off, a line that is not JSON comes back as discarded and is skipped,
    // so plain text may be mixed in.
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
  // The first run must have reached level 2, or the second would have nothing to remember.
  ASSERT_EQ(LastSnapshot(won)["prefs"]["SelectedLevel"], 2)
      << won.substr(won.size() > 2000 ? won.size() - 2000 : 0);

  std::filesystem::path probe = dir / "probe.json";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the game opens it.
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

TEST(AppStartup, StartUpErrorsReachTheScriptOutputAndStderr) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wrigglo-startup-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Five thousand letters are not an SQLite database, so opening the preferences has to fail.
  std::ofstream(dir / "prefs.sqlite3") << std::string(5000, 'z');
  std::filesystem::path probe = dir / "probe.json";
  std::ofstream(probe) << R"({"start_scene": 1, "steps": [{"advance": 0.1}]})";
  const std::string err = (dir / "stderr.txt").string();
  // The "2>" in these arguments keeps RunGame from adding its own redirect to /dev/null.
  const std::string out =
      RunGame("--headless --script " + probe.string() + " --data-dir " + dir.string() + " 2>" + err);

  bool inOutput = false;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    auto j = nlohmann::json::parse(out.substr(start, end - start), nullptr, false);
    if (!j.is_discarded() && j.value("kind", "") == "log" && j.value("level", "") == "error" &&
        j.value("text", "").find("is corrupt") != std::string::npos)
      inOutput = true;
    start = end + 1;
  }
  EXPECT_TRUE(inOutput) << out.substr(0, 2000);
  std::ifstream errIn(err);
  // The extra parentheses stop this from being read as a function declaration.
  const std::string errText((std::istreambuf_iterator<char>(errIn)), std::istreambuf_iterator<char>());
  EXPECT_NE(errText.find("is corrupt"), std::string::npos) << errText;
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite3.corrupt"));
  std::filesystem::remove_all(dir);
}

}  // namespace
