// The headless demo that scripts/run.sh starts where there is no display: the game binary itself, with no
// display in its environment, plays its 30 seconds and reports once a second.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

// Runs the binary through a shell pipe and reads its standard output to the end before checking
// the exit status and the text. The first line must announce the missing display. Each later line
// must match the progress pattern in full, and the highest level and longest snake are gathered
// over the whole run.
TEST(HeadlessDemo, PlaysThroughALevelAndReportsEverySecond) {
  wr::test::TempDir data("wrigglo-demo");
  const std::string command = "env -u DISPLAY " + std::string(WRIGGLO_BINARY) + " --seed 7 --data-dir " +
                              data.path().string() + " 2>/dev/null";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  // The loop above ends at end of file, so closing the pipe here cuts no report short. The status
  // is the shell's, which passes on the game's exit code.
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;

  std::istringstream lines(out);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line.rfind("No display found: running the headless demo", 0), 0u) << line;
  const std::regex progress(R"(demo: (\d+) s, scene '(\w+)', level (\d+), (\d+) parts, (\w[\w ]*))");
  int second = 0, highestLevel = 0, longest = 0;
  while (std::getline(lines, line)) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, progress)) << line;
    // The first report must say 1, so a skipped or repeated second fails at its own line.
    EXPECT_EQ(std::stoi(m[1]), ++second) << "one line a second, in order";
    EXPECT_EQ(m[2], "Level");
    highestLevel = std::max(highestLevel, std::stoi(m[3]));
    longest = std::max(longest, std::stoi(m[4]));
  }
  EXPECT_EQ(second, 29) << "a 30-second run";
  EXPECT_GT(longest, 3) << "the bot steered the snake onto food";
  EXPECT_GE(highestLevel, 2) << "the bot finished the first level";
}

}  // namespace
