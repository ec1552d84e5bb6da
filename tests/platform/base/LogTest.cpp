/*
 * Tests the logger through what its receivers get: in-memory captures, listeners and log files
 * that are read back. Covered are levels and times, the lifetime of captures and listeners, the
 * masking of registered secrets, file rotation, a log folder that cannot be made, and writing from
 * two threads. The logger is shared by the whole process, so tests remove their listeners, close
 * the file and turn the console back on. Registered secrets are not taken back here, so a text in
 * another test must not contain one of them by chance.
 */
#include "platform/base/Log.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace wr {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps the console quiet for tests that write many lines.
struct QuietConsole {
  // Undone in the destructor, so the console comes back even when a failed ASSERT leaves the test
  // early.
  QuietConsole() { Log::SetConsole(false); }
  ~QuietConsole() { Log::SetConsole(true); }
};

TEST(BaseLog, CaptureRecordsLevelsAndTimes) {
  Log::Capture capture;
  // A fixed clock makes the time of the first line predictable. Without a time source the later
  // lines carry 0.0.
  Log::SetTimeSource([] { return 12.5; });
  Log::Info("first");
  Log::SetTimeSource(nullptr);
  Log::Warning("second");
  Log::Error("third");
  Log::Write(LogLevel::Warning, "fourth");

  ASSERT_EQ(capture.lines().size(), 4u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Info);
  EXPECT_EQ(capture.lines()[0].time, 12.5);
  EXPECT_EQ(capture.lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(capture.lines()[1].time, 0.0);
  EXPECT_EQ(capture.lines()[2].level, LogLevel::Error);
  EXPECT_EQ(capture.lines()[2].text, "third");
  EXPECT_EQ(capture.lines()[3].level, LogLevel::Warning);
  EXPECT_STREQ(ToString(LogLevel::Info), "info");
  EXPECT_STREQ(ToString(LogLevel::Warning), "warning");
  EXPECT_STREQ(ToString(LogLevel::Error), "error");

  // Part of a line's text is enough for a match.
  EXPECT_TRUE(capture.Contains("seco"));
  EXPECT_FALSE(capture.Contains("fifth"));
  capture.Clear();
  EXPECT_TRUE(capture.lines().empty());
}

TEST(BaseLog, CapturesNestAndEndWithTheirScope) {
  Log::Capture outer;
  Log::Info("before inner");
  {
    // Starts after the first line was logged, so it must not see that line. While both captures
    // live, each of them gets every line.
    Log::Capture inner;
    Log::Info("while both");
    Log::Info("while both");
    EXPECT_EQ(inner.Count("while both"), 2);
    EXPECT_FALSE(inner.Contains("before inner"));
  }
  Log::Info("after inner");
  EXPECT_EQ(outer.Count("while both"), 2);
  EXPECT_TRUE(outer.Contains("before inner"));
  EXPECT_TRUE(outer.Contains("after inner"));
  // One line before the inner capture, two during it and one after it.
  EXPECT_EQ(outer.lines().size(), 4u);
}

TEST(BaseLog, ListenerRemovedByIdStopsReceiving) {
  int seen = 0;
  // The listener refers to the local counter, so it must be removed before the test returns.
  int id = Log::AddListener([&](const LogLine&) { ++seen; });
  Log::Info("one");
  Log::RemoveListener(id);
  Log::Info("two");
  EXPECT_EQ(seen, 1);
}

TEST(BaseLog, ListenerMayEndAnotherCaptureWhileALineIsDelivered) {
  std::unique_ptr<Log::Capture> victim;
  // Destroys a capture while a line is being handed out, so the set of receivers changes in the
  // middle of a delivery.
  int id = Log::AddListener([&](const LogLine&) { victim.reset(); });
  victim = std::make_unique<Log::Capture>();  // registered after the listener that ends it
  Log::Info("line");                          // must not call into the destroyed capture
  Log::RemoveListener(id);
  EXPECT_EQ(victim, nullptr);
}

TEST(BaseLog, SecretsAreRedactedWhereverTheyOccur) {
  Log::RegisterSecret("Xs3cr3tTicketX");
  Log::RegisterSecret("ABCDEF");
  Log::RegisterSecret("DEFGHI");  // overlaps the previous one in "ABCDEFGHI"
  Log::RegisterSecret("");        // ignored, must not blank every line

  struct Case {
    std::string in;
    std::string out;
  };
  // Two secrets side by side give one mask each, hence six stars. Overlapping ones give a single
  // mask: ABCDEF covers characters 0 to 5 and DEFGHI 3 to 8 of ABCDEFGHI. Masking them one after
  // the other would leave GHI readable. The last text lacks the final X, so it is no match and
  // stays as it is.
  const Case cases[] = {
      {"ticket=Xs3cr3tTicketX", "ticket=***"},
      {"Xs3cr3tTicketX", "***"},
      {"aXs3cr3tTicketXb and cXs3cr3tTicketXd", "a***b and c***d"},
      {"Xs3cr3tTicketXXs3cr3tTicketX", "******"},
      {"__ABCDEFGHI__", "__***__"},
      {"nothing to hide", "nothing to hide"},
      {"Xs3cr3tTicket", "Xs3cr3tTicket"},
  };
  Log::Capture capture;
  int listenerSawSecret = 0;
  // Looks for a fragment of the secret, to show that listeners too get the text after masking and
  // not before.
  int id = Log::AddListener([&](const LogLine& line) {
    if (line.text.find("s3cr3t") != std::string::npos) ++listenerSawSecret;
  });
  for (const Case& c : cases) Log::Error(c.in);
  Log::RemoveListener(id);

  ASSERT_EQ(capture.lines().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(capture.lines()[i].text, cases[i].out) << cases[i].in;
  EXPECT_EQ(listenerSawSecret, 1);  // only the incomplete secret of the last case
}

TEST(BaseLog, FileSinkGetsRedactedLinesAndRotates) {
  test::TempDir dir;
  QuietConsole quiet;
  Log::RegisterSecret("file-secret-123");
  ASSERT_TRUE(Log::OpenFile(dir.path()));
  const std::filesystem::path logs = dir.path() / "logs";
  Log::Warning("key file-secret-123 in a file line");
  // Closed before the file is read back, and before the next line, which must not reach it.
  Log::CloseFile();
  Log::Info("after close");

  std::string text = ReadFile(logs / "wrigglo.log");
  EXPECT_NE(text.find("[warning] key *** in a file line"), std::string::npos) << text;
  EXPECT_EQ(text.find("file-secret-123"), std::string::npos);
  EXPECT_EQ(text.find("after close"), std::string::npos);

  // About 4.5 MiB of lines: the file rotates at 1 MiB and keeps three old ones.
  ASSERT_TRUE(Log::OpenFile(dir.path()));
  const std::string filler(1000, 'x');
  // Each line has more than 1000 bytes, so 4700 of them exceed 4,700,000 bytes. The current file
  // and three old ones hold at most 4 * 1,048,576 = 4,194,304, so the first lines have to be
  // dropped.
  for (int i = 0; i < 4700; ++i) Log::Info(std::to_string(i) + " " + filler);
  Log::Info("last line");
  Log::CloseFile();

  for (const char* name : {"wrigglo.log", "wrigglo.1.log", "wrigglo.2.log", "wrigglo.3.log"}) {
    ASSERT_TRUE(std::filesystem::exists(logs / name)) << name;
    EXPECT_LE(std::filesystem::file_size(logs / name), 1024u * 1024u) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(logs / "wrigglo.4.log"));
  EXPECT_NE(ReadFile(logs / "wrigglo.log").find("last line"), std::string::npos);
  // The oldest lines went with the file that fell off the end.
  const std::string firstLine = "[info] 0 " + filler;
  for (const char* name : {"wrigglo.log", "wrigglo.1.log", "wrigglo.2.log", "wrigglo.3.log"}) {
    EXPECT_EQ(ReadFile(logs / name).find(firstLine), std::string::npos) << name;
  }
  EXPECT_NE(ReadFile(logs / "wrigglo.3.log").find(filler), std::string::npos);
}

TEST(BaseLog, OpenFileFailureWarnsTheOtherSinks) {
  test::TempDir dir;
  // A plain file with the folder's name keeps the log folder from being created.
  std::ofstream(dir / "logs") << "a file where the folder should be";
  Log::Capture capture;
  EXPECT_FALSE(Log::OpenFile(dir.path()));
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(capture.Contains("log file"));
  Log::Info("still logging");
  EXPECT_TRUE(capture.Contains("still logging"));
}

TEST(BaseLog, LinesFromTwoThreadsArriveWhole) {
  QuietConsole quiet;
  Log::Capture capture;
  auto writer = [](char c) {
    for (int i = 0; i < 2000; ++i) Log::Info(std::string(64, c));
  };
  std::thread a(writer, 'a');
  std::thread b(writer, 'b');
  // Both writers must have finished before the captured lines are read, as they are still adding
  // to them until then.
  a.join();
  b.join();
  ASSERT_EQ(capture.lines().size(), 4000u);
  // A line mixing both letters would match neither search, so 2000 hits for each letter, out of
  // 4000 lines, mean that no line was torn or lost.
  EXPECT_EQ(capture.Count(std::string(64, 'a')), 2000);
  EXPECT_EQ(capture.Count(std::string(64, 'b')), 2000);
  for (const LogLine& line : capture.lines()) ASSERT_EQ(line.text.size(), 64u);
}

}  // namespace
}  // namespace wr
