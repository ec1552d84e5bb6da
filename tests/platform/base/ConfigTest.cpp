/*
 * Checks that settings come from a JSON file in the assets directory, with a file in the data
 * directory merged over it and values set at run time on top of both. The fixture points both
 * directories at temporary folders, so a settings test writes its files first and then calls
 * Config::Load to read them. Log captures show which situations warn and which stay silent. The
 * last two tests cover how Paths picks a directory from an explicit path, an environment variable
 * or a default. Config and Paths keep process-wide state, which is why the fixture resets them
 * after each test.
 */
#include "platform/base/Config.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "tests/support/TempDir.h"

namespace wr {
namespace {

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  // The assets settings sit in a config subfolder that a new temporary folder lacks. A folder that
  // already exists is no error here.
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the text is in the file before
  // Config::Load opens it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string before the change below, because setenv and unsetenv may invalidate the
    // pointer from getenv. A variable that was unset leaves old_ empty, and the destructor then
    // unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object. The string literals passed in
  // these tests do.
  const char* name_;
  std::optional<std::string> old_;
};

class BaseConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetAssetsDir(assets_.path());
    Paths::SetDataDir(data_.path());
  }
  // An empty path drops the explicit directory, so later tests in this process do not keep using
  // this test's folders.
  void TearDown() override {
    Config::ClearOverrides();
    Paths::SetAssetsDir({});
    Paths::SetDataDir({});
  }
  std::filesystem::path assetsFile() const { return assets_ / "config/settings.json"; }
  std::filesystem::path dataFile() const { return data_ / "settings.json"; }

  test::TempDir assets_;
  test::TempDir data_;
};

TEST_F(BaseConfig, NestedKeysAndTheDataDirFileOverridingAssets) {
  WriteFile(assetsFile(), R"({"backend": {"titleId": "A1", "url": "http://a", "retry": {"count": 3}},
                              "ads": {"enabled": true, "rate": 0.5}, "name": "top"})");
  WriteFile(dataFile(),
            R"({"backend": {"titleId": "LOCAL", "retry": {"delay": 2}}, "ads": {"enabled": false}})");
  Log::Capture capture;
  Config::Load();
  EXPECT_TRUE(capture.lines().empty());

  EXPECT_EQ(Config::GetString("backend.titleId"), "LOCAL");
  EXPECT_EQ(Config::GetString("backend.url"), "http://a");  // kept: objects merge key by key
  EXPECT_EQ(Config::GetInt("backend.retry.count"), 3);
  EXPECT_EQ(Config::GetInt("backend.retry.delay"), 2);
  // The default is the opposite of the expected value, so false can only have come from the data
  // directory's file.
  EXPECT_FALSE(Config::GetBool("ads.enabled", true));
  EXPECT_DOUBLE_EQ(Config::GetDouble("ads.rate"), 0.5);
  // A whole number can also be read as a double, and the capture below confirms that this does not
  // warn.
  EXPECT_DOUBLE_EQ(Config::GetDouble("backend.retry.count"), 3.0);
  EXPECT_EQ(Config::GetString("name"), "top");

  ASSERT_NE(Config::Find("backend.retry"), nullptr);
  EXPECT_TRUE(Config::Find("backend.retry")->is_object());
  // In order: an absent last key, a step into a string, an absent first key, an empty path, and an
  // empty part after the final dot.
  for (const char* missing : {"backend.missing", "backend.url.deeper", "missing.titleId", "", "backend."}) {
    EXPECT_EQ(Config::Find(missing), nullptr) << missing;
  }
  EXPECT_EQ(Config::GetString("backend.missing", "fb"), "fb");
  EXPECT_TRUE(capture.lines().empty());

  // A value of the wrong type falls back, with a warning naming the key.
  EXPECT_EQ(Config::GetInt("backend.url", 7), 7);
  EXPECT_EQ(Config::GetString("backend.retry.count", "x"), "x");
  EXPECT_TRUE(Config::GetBool("ads.rate", true));
  EXPECT_EQ(capture.Count("Setting backend.url is not"), 1);
  EXPECT_EQ(capture.lines().size(), 3u);
}

TEST_F(BaseConfig, BadOrMissingFilesWarnAndAreSkipped) {
  // A text of std::nullopt means that the file is not written at all. titleId is the value
  // expected from whichever of the two files is usable.
  struct Case {
    const char* name;
    std::optional<std::string> assets, data;
    const char* warning;
    const char* titleId;
  };
  const Case cases[] = {
      {"malformed override", R"({"backend": {"titleId": "A"}})", "{\"backend\": ", "is not valid JSON", "A"},
      {"override not an object", R"({"backend": {"titleId": "A"}})", "[1, 2]", "does not hold a JSON object",
       "A"},
      {"assets file missing", std::nullopt, R"({"backend": {"titleId": "D"}})", "not found", "D"},
      {"malformed assets", "{oops", R"({"backend": {"titleId": "D"}})", "is not valid JSON", "D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files of the previous case would otherwise still be there when this case leaves one out.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(assetsFile());
    std::filesystem::remove(dataFile());
    if (c.assets) WriteFile(assetsFile(), *c.assets);
    if (c.data) WriteFile(dataFile(), *c.data);
    Log::Capture capture;
    Config::Load();
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(capture.Contains(c.warning)) << capture.lines()[0].text;
    EXPECT_EQ(Config::GetString("backend.titleId"), c.titleId);
  }

  // No override file at all is the normal case and says nothing.
  std::filesystem::remove(dataFile());
  WriteFile(assetsFile(), "{}");
  Log::Capture capture;
  Config::Load();
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(BaseConfig, SetOverridesForTheRunAndSurvivesAReload) {
  WriteFile(assetsFile(), R"({"backend": {"titleId": "FILE", "url": "u"}, "flat": 1})");
  Config::Load();
  Config::Set("backend.titleId", "CLI");
  Config::Set("testOnly.deep.value", 5);
  Config::Set("flat.inner", true);  // replaces the number by an object
  EXPECT_EQ(Config::GetString("backend.titleId"), "CLI");
  EXPECT_EQ(Config::GetString("backend.url"), "u");
  EXPECT_EQ(Config::GetInt("testOnly.deep.value"), 5);
  EXPECT_TRUE(Config::GetBool("flat.inner"));

  // Reads the file again, where titleId is still FILE. CLI must win a second time without another
  // call to Set.
  Config::Load();
  EXPECT_EQ(Config::GetString("backend.titleId"), "CLI");
  EXPECT_EQ(Config::GetInt("testOnly.deep.value"), 5);
  EXPECT_FALSE(std::filesystem::exists(dataFile()));  // for this run only: nothing written

  // Takes effect without another Load. The number under flat comes back too, although an object
  // had replaced it.
  Config::ClearOverrides();
  EXPECT_EQ(Config::GetString("backend.titleId"), "FILE");
  EXPECT_EQ(Config::Find("testOnly"), nullptr);
  EXPECT_EQ(Config::GetInt("flat"), 1);
}

TEST_F(BaseConfig, ShippedSettingsFileLoads) {
  // The data directory is still the empty temporary one, so no local settings can hide a problem
  // in the shipped file.
  Paths::SetAssetsDir(std::filesystem::path(WRIGGLO_SOURCE_DIR) / "assets");
  Log::Capture capture;
  Config::Load();
  EXPECT_TRUE(capture.lines().empty());
  for (const char* section : {"backend", "ads", "services"}) {
    ASSERT_NE(Config::Find(section), nullptr) << section;
    EXPECT_TRUE(Config::Find(section)->is_object()) << section;
  }
}

TEST(BasePaths, DataDirIsCreatedAndCanBeOverridden) {
  test::TempDir tmp;
  Paths::SetDataDir(tmp / "nested/data");
  EXPECT_EQ(Paths::DataDir(), tmp / "nested/data");
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "nested/data"));

  // From here on the directory follows the environment. Both blocks below get a new answer without
  // another reset, so the result must not be remembered between calls.
  Paths::SetDataDir({});
  {
    // The temporary path lives until the end of this declaration, which is enough because setenv
    // copies the value.
    ScopedEnv xdg("XDG_DATA_HOME", (tmp / "xdg").c_str());
    EXPECT_EQ(Paths::DataDir(), tmp / "xdg/wrigglo3d");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "xdg/wrigglo3d"));
  }
  {
    // A null value unsets the variable, so that HOME decides even on a machine where XDG_DATA_HOME
    // is set.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", (tmp / "home").c_str());
    EXPECT_EQ(Paths::DataDir(), tmp / "home/.local/share/wrigglo3d");
  }
}

TEST(BasePaths, AssetsDirFromOverrideEnvironmentOrSourceTree) {
  Paths::SetAssetsDir({});
  {
    ScopedEnv env("WRIGGLO_ASSETS", nullptr);
    EXPECT_EQ(Paths::AssetsDir(), std::filesystem::path(WRIGGLO_SOURCE_DIR) / "assets");
  }
  {
    ScopedEnv env("WRIGGLO_ASSETS", "/opt/wrigglo/assets");
    EXPECT_EQ(Paths::AssetsDir(), "/opt/wrigglo/assets");
    // An explicit directory wins over the variable, which is still set at this point.
    Paths::SetAssetsDir("/elsewhere");
    EXPECT_EQ(Paths::AssetsDir(), "/elsewhere");
    Paths::SetAssetsDir({});
  }
}

}  // namespace
}  // namespace wr
