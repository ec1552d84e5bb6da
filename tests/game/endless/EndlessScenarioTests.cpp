// The endless mode through scenario scripts, as a player (or a bug report) would drive it, and the
// high-score file handed in and read back through the script's files.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScenarioRunner.h"
#include "platform/crypto/Base64.h"
#include "platform/nrbf/HighscoreFile.h"
#include "tests/game/endless/EndlessFixture.h"

using namespace wr;
using Json = nlohmann::json;
using nrbf::HighscoreDialect;
using nrbf::HighscoreFile;

namespace {

std::string B64(const std::vector<uint8_t>& bytes) {
  return crypto::Base64Encode(bytes);
}
std::vector<uint8_t> FromB64(const std::string& text) {
  // A plain decoder of standard Base64, independent of the one the runner uses.
  static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<uint8_t> out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    acc = acc << 6 | static_cast<uint32_t>(abc.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
    }
  }
  return out;
}

class EndlessScripts : public EndlessFixture {
 protected:
  // Every printed line; the run must end well unless `expectOk` is false.
  std::vector<Json> Run(const Json& script, bool expectOk = true, int* exitCode = nullptr) {
    std::ostringstream out;
    ScenarioRunner runner(*engine, out);
    ScenarioResult r = runner.Run(script);
    if (exitCode) *exitCode = r.exitCode;
    std::vector<Json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    if (expectOk) {
      EXPECT_TRUE(r.ok) << out.str().substr(out.str().size() > 3000 ? out.str().size() - 3000 : 0);
    }
    return lines;
  }
  static std::vector<Json> OfKind(const std::vector<Json>& lines, const char* kind) {
    std::vector<Json> out;
    for (const Json& l : lines) {
      if (l["kind"] == kind) out.push_back(l);
    }
    return out;
  }
};

}  // namespace

TEST_F(EndlessScripts, ARunWithPickUpsAFallingCubeAndTheRestart) {
  std::ifstream in(std::string(WRIGGLO_SOURCE_DIR) + "/assets/scenarios/endless_run.json");
  const auto lines = Run(Json::parse(in));
  const auto s = OfKind(lines, "snapshot");
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0]["fields"]["SnakeController.speed"], 9.0) << "two speed-ups of 1 on a speed of 7";
  EXPECT_EQ(s[1]["fields"]["GameManager.fpsView"], true);
  EXPECT_EQ(s[1]["fields"]["GameManager.overheadView"], false);
  EXPECT_EQ(s[1]["fields"]["SnakeHeadMovement.isFPS"], true);
  EXPECT_EQ(s[2]["fields"]["GameManager.fpsView"], false)
      << "the length pick-up brings the overhead camera back";
  EXPECT_EQ(s[2]["fields"]["GameManager.overheadView"], true);
  EXPECT_EQ(s[2]["fields"]["SnakeController.chainLength"], 5);
  EXPECT_EQ(s[3]["fields"]["GameManager.GameOver"], true);
  EXPECT_EQ(s[3]["fields"]["Canvas/GameOver.active"], true);
  EXPECT_EQ(s[4]["fields"]["GameManager.Paused"], false) << "Escape after the game over does not pause";
  EXPECT_EQ(s[5]["fields"]["GameManager.GameOver"], false) << "a key after the wait starts a new run";

  // One load at the start; the key held right after the game over loaded nothing, the later one did.
  const auto scenes = OfKind(lines, "scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_GT(scenes[1]["t"].get<double>(), s[3]["t"].get<double>() + 1.5);
  EXPECT_EQ(scenes[1]["name"], "Main");

  const auto files = OfKind(lines, "file");
  ASSERT_EQ(files.size(), 1u);
  std::string error;
  auto saved = HighscoreFile::Decode(FromB64(files[0]["base64"]), error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->scores, std::vector<int32_t>{s[2]["fields"]["GameManager.score"].get<int32_t>()});
}

// A file of each writer and member form goes in through "files"; the game reads it, adds a run and writes
// it back in the same form, byte for byte what that writer would write.
TEST_F(EndlessScripts, FilesOfEveryWriterAreReadAndWrittenInTheirForm) {
  for (const HighscoreDialect& d : {HighscoreDialect::Full(), HighscoreDialect::Short(),
                                    HighscoreDialect::FullArray(), HighscoreDialect::ShortArray()}) {
    SCOPED_TRACE(d.libraryName + (d.arrayMember ? " int[]" : " List"));
    const Json script = {
        {"files", {{"highscores.dat", B64(HighscoreFile::Encode({{40, 20}, d}))}}},
        {"start_scene", "StartMenu"},
        {"steps",
         {{{"advance", 0.1}},
          {{"snapshot", {{"fields", {{{"target", "Canvas/Menu/Board/Scores"}, {"field", "text"}}}}}}},
          {{"click", "Canvas/Menu/PlayButton"}},
          {{"advance", 0.1}},
          {{"set", {{"target", "GameManager"}, {"field", "score"}, {"value", 30}}}},
          {{"call", {{"target", "GameManager"}, {"method", "RestartLevel"}}}},
          {{"file", "highscores.dat"}}}}};
    const auto lines = Run(script);
    const auto s = OfKind(lines, "snapshot");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0]["fields"]["Canvas/Menu/Board/Scores.text"], "1.  40\n2.  20");
    const auto files = OfKind(lines, "file");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(FromB64(files[0]["base64"]), HighscoreFile::Encode({{40, 30, 20}, d}));
  }
}

TEST_F(EndlessScripts, ScriptFilesAreNamesInTheDataDirectoryOnly) {
  int code = 0;
  for (const char* name : {"../escape.dat", "/tmp/x", "a/b", ""}) {
    const Json script = {{"files", {{name, "AAAA"}}}, {"start_scene", "StartMenu"}};
    auto lines = Run(script, false, &code);
    EXPECT_EQ(code, 1) << name;
    EXPECT_EQ(OfKind(lines, "error").size(), 1u) << name;
  }
  const Json notBase64 = {{"files", {{"x.dat", "!!!!"}}}, {"start_scene", "StartMenu"}};
  Run(notBase64, false, &code);
  EXPECT_EQ(code, 1);

  // A damaged file is moved aside by the menu; the step reports what is there.
  const Json damaged = {
      {"files", {{"highscores.dat", "AAEC"}}},
      {"start_scene", "StartMenu"},
      {"steps", {{{"advance", 0.1}}, {{"file", "highscores.dat"}}, {{"file", "highscores.dat.bad"}}}}};
  const auto files = OfKind(Run(damaged), "file");
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0]["missing"], true);
  EXPECT_EQ(files[1]["base64"], "AAEC");
}
