/*
 * Puts a different kind of thing at one path for each case, reads it with ReadDataFile under a cap
 * of 100 bytes, and checks the status, the reason and the bytes. The path is cleared after each
 * case, so every case starts with nothing there.
 */
#include "platform/base/DataFile.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace wr {
namespace {

using Status = DataFileRead::Status;

TEST(DataFile, ReadsSmallRegularFilesWholeAndRefusesTheRestWithAReason) {
  test::TempDir dir;
  const auto file = dir / "f";
  auto write = [&](size_t bytes) { std::ofstream(file, std::ios::binary) << std::string(bytes, 'x'); };
  struct Case {
    const char* what;
    std::function<void()> make;
    Status expected;
    // Looked for as a part of the error; an empty one matches any error, so it checks nothing.
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"nothing there", [] {}, Status::Missing, ""},
      {"an empty file", [&] { write(0); }, Status::Read, ""},
      {"exactly the cap", [&] { write(100); }, Status::Read, ""},
      {"one byte over the cap", [&] { write(101); }, Status::Refused, "more than the 100 allowed"},
      {"a link to a file",
       [&] {
         // The 5 bytes move to "target" and the link takes the old path, so the read has to follow
         // it.
         write(5);
         std::filesystem::rename(file, dir / "target");
         std::filesystem::create_symlink(dir / "target", file);
       },
       Status::Read, ""},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); },
       Status::Refused, "not a regular file"},
      {"a pipe nobody writes to", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, Status::Refused,
       "not a regular file"},
      {"a folder", [&] { std::filesystem::create_directory(file); }, Status::Refused, ""},
  };
  for (const Case& c : cases) {
    c.make();
    const DataFileRead r = ReadDataFile(file, 100);
    EXPECT_EQ(r.status, c.expected) << c.what;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
    // file_size follows links too, so the linked case expects the target's 5 bytes.
    if (r.status == Status::Read)
      EXPECT_EQ(r.bytes, std::string(std::filesystem::file_size(file), 'x')) << c.what;
    else
      EXPECT_TRUE(r.bytes.empty()) << c.what;
    std::filesystem::remove_all(file);
    // Removing a link leaves its target, so that goes separately.
    std::filesystem::remove_all(dir / "target");
  }
}

}  // namespace
}  // namespace wr
