/*
 * The constructor makes the folder on disk and the destructor deletes it, so a path taken from
 * this object is good only while the object lives.
 */
#pragma once
// A fresh directory under the system temp folder, removed again with everything in it.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace wr::test {
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "wrigglo-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the unique name over the six trailing X characters in pattern's own buffer.
    char* made = mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("cannot make a temporary folder like " + pattern);
    path_ = made;
  }
  ~TempDir() {
    // With an error code, remove_all reports a failed delete here instead of throwing from the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
}  // namespace wr::test
