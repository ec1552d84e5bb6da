#pragma once
// A fresh, empty data folder for the game (prefs, logs, the local title's database) while it lives, so a
// test never reads or fills the player's real one (~/.local/share/wrigglo3d). Removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "platform/base/Paths.h"

namespace wr::test {

class ScopedDataDir {
 public:
  ScopedDataDir() {
    static std::atomic<int> next{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("wrigglo_data_" + std::to_string(::getpid()) + "_" + std::to_string(next++) + "_" +
            (info ? info->name() : "run"));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Paths::SetDataDir(dir_);
  }
  ~ScopedDataDir() {
    Paths::SetDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScopedDataDir(const ScopedDataDir&) = delete;
  ScopedDataDir& operator=(const ScopedDataDir&) = delete;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace wr::test
