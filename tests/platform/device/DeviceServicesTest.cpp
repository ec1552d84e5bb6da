/*
 * Runs the desktop device services against scratch directories, real files and real child
 * processes, and the recording double against its own lists. Desktop tests build a service from a
 * data directory and sometimes a URL opener, then check return values, files on disk and captured
 * log text. Opening a URL is asynchronous: the call reports only whether the opener started, so
 * tests poll for its output file or its failure count. The last test swaps the process-wide
 * service and puts the default back, so that later tests find it unchanged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/device/DesktopDeviceServices.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/RecordingDeviceServices.h"

namespace wr::device {
namespace {

namespace fs = std::filesystem;

// Scratch directory that lives as long as the object. Tests declare it before the services that
// use it, so reverse destruction order removes the directory only after those services are gone.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    // The process id separates test programs running at once, and the counter separates
    // directories within one program, as when a test holds two or a loop makes one per case.
    path_ = fs::temp_directory_path() /
            ("wrigglo-device-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have died and left its directory behind, so it is
    // emptied before use.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Binary mode keeps each byte as stored, so line breaks can be compared exactly. A missing file
// gives an empty string rather than an error, which then fails the caller's comparison.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the text is in the file before the
// caller goes on. The string's full length is written, including embedded zero bytes.
void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Used with regex_match, which must cover the whole string: 31 or 33 digits, capitals or a
// trailing line break do not pass.
const std::regex kDeviceId("[0-9a-f]{32}");

TEST(DeviceId, MadeOnceKeptPrivateAndReusedOnTheNextStart) {
  TempDir dir;
  Log::Capture capture;
  DesktopDeviceServices first({.dataDir = dir.path()});
  const std::string id = first.UniqueDeviceId();
  EXPECT_TRUE(std::regex_match(id, kDeviceId)) << id;
  EXPECT_EQ(first.UniqueDeviceId(), id);
  const fs::path file = dir.path() / "device_id";
  EXPECT_EQ(ReadFile(file), id + "\n");
  // The struct keyword is needed because a function has the same name as the type.
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for anyone else.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A second instance on the same directory plays the next start of the program; it can know the
  // id only from the file.
  DesktopDeviceServices second({.dataDir = dir.path()});
  EXPECT_EQ(second.UniqueDeviceId(), id);

  // Same machine, same process, different directory: an id worked out from the machine alone would
  // fail here.
  TempDir other;
  DesktopDeviceServices elsewhere({.dataDir = other.path()});
  EXPECT_NE(elsewhere.UniqueDeviceId(), id);

  // The id is the account's login: it never shows in the log.
  Log::Info("custom id " + id);
  EXPECT_FALSE(capture.Contains(id));
  EXPECT_TRUE(capture.Contains("custom id ***"));
}

TEST(DeviceId, EmptyOrCorruptFileIsReplaced) {
  // The last entry needs its explicit length, since a plain literal would end at the zero byte: 16
  // + 1 + 15 = 32 characters, so only the content is wrong, not the size. The literal is split
  // because \0 followed by 123 would be read as the octal escape \012 and a 3.
  const std::string bad[] = {"",
                             "\n",
                             "not an id",
                             std::string(31, 'a'),
                             std::string(33, 'a'),
                             "0123456789ABCDEF0123456789ABCDEF",
                             std::string("0123456789abcdef\0"
                                         "123456789abcdef",
                                         32)};
  for (const std::string& content : bad) {
    SCOPED_TRACE("file held \"" + content + "\"");
    TempDir dir;
    WriteFile(dir.path() / "device_id", content);
    // Capturing starts before the services exist, so the message is caught whether the file is
    // read on construction or on the first request.
    Log::Capture capture;
    DesktopDeviceServices services({.dataDir = dir.path()});
    const std::string id = services.UniqueDeviceId();
    EXPECT_TRUE(std::regex_match(id, kDeviceId)) << id;
    EXPECT_EQ(ReadFile(dir.path() / "device_id"), id + "\n");
    EXPECT_TRUE(capture.Contains("device id file was empty or corrupt"));
  }
  // A valid id is kept, with or without its line break.
  for (const std::string& content : {std::string(32, 'c'), std::string(32, 'd') + "\n"}) {
    TempDir dir;
    WriteFile(dir.path() / "device_id", content);
    DesktopDeviceServices services({.dataDir = dir.path()});
    // Taking 32 characters strips the line break from the second case and leaves the first whole.
    EXPECT_EQ(services.UniqueDeviceId(), content.substr(0, 32));
  }
}

TEST(DeviceId, UnwritableDataDirStillGivesAStableIdForThisRun) {
  TempDir dir;
  // A regular file stands where the directory should be, so creating anything beneath it fails
  // even for root, whom permission bits would not stop.
  const fs::path notADir = dir.path() / "file";
  WriteFile(notADir, "x");
  Log::Capture capture;
  DesktopDeviceServices services({.dataDir = notADir});
  const std::string id = services.UniqueDeviceId();
  EXPECT_TRUE(std::regex_match(id, kDeviceId));
  EXPECT_EQ(services.UniqueDeviceId(), id);
  EXPECT_TRUE(capture.Contains("Could not store the device id"));
}

// An opener that writes its argument count and first argument to a file, as a browser launcher would
// receive them.
struct RecordingOpener {
  // Members are initialised in this order, and both paths are built from dir, so it has to come
  // first.
  TempDir dir;
  fs::path script = dir.path() / "opener.sh";
  fs::path out = dir.path() / "argv.txt";
  RecordingOpener() {
    // The script writes to a .tmp file and then renames it, so the final name appears only with
    // its full content and Wait cannot read half of it. No line break follows the argument, which
    // is why tests expect exactly "1\n" plus the address.
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" + out.string() + ".tmp' && mv '" +
                          out.string() + ".tmp' '" + out.string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
  }
  // Waits (bounded) for the opener to have run.
  std::string Wait() {
    // Gives up after 5000 sleeps of 1 ms, at least 5 seconds. The file is then missing, the result
    // is empty and the caller's comparison fails instead of hanging.
    for (int i = 0; i < 5000 && !fs::exists(out); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ReadFile(out);
  }
};

TEST(DeviceOpenUrl, AddressReachesTheOpenerAsOneArgumentUninterpreted) {
  RecordingOpener opener;
  DesktopDeviceServices services({.dataDir = opener.dir.path(), .urlOpener = opener.script.string()});
  // Holds a command substitution, both kinds of quotes, backticks, a semicolon, a pipe and a
  // redirection. If a shell read it, the argument would change or the PWNED file would appear.
  const std::string url = "https://example.com/p?a=1&b=$(touch " + (opener.dir.path() / "PWNED").string() +
                          ");echo 'x' \"y\" `id` | cat > /dev/null";
  ASSERT_TRUE(services.OpenURL(url));
  EXPECT_EQ(opener.Wait(), "1\n" + url);
  // Checked after Wait, because before the opener has run the file's absence would prove nothing.
  EXPECT_FALSE(fs::exists(opener.dir.path() / "PWNED"));
}

TEST(DeviceOpenUrl, OnlyWebAddressesAreOpened) {
  RecordingOpener opener;
  DesktopDeviceServices services({.dataDir = opener.dir.path(), .urlOpener = opener.script.string()});
  // Besides other schemes, the list has a leading dash that a program could take for an option, a
  // web scheme with nothing after it, and a valid address followed by a line break.
  const std::string refused[] = {"",
                                 "javascript:alert(1)",
                                 "file:///etc/passwd",
                                 "-oProxyCommand=evil",
                                 "market://details?id=com.example",
                                 "https://",
                                 "https://example.com/\nsecond line"};
  for (const std::string& url : refused) {
    // A new capture for each address, so that one refusal's message cannot satisfy the check for
    // the next.
    Log::Capture capture;
    EXPECT_FALSE(services.OpenURL(url)) << url;
    EXPECT_TRUE(capture.Contains("OpenURL refused")) << url;
  }
  // The scheme is recognised in capitals too, and the address reaches the opener with its case
  // unchanged.
  EXPECT_TRUE(services.OpenURL("HTTP://example.com/upper"));
  EXPECT_EQ(opener.Wait(), "1\nHTTP://example.com/upper");

  // An opener that cannot be started at all makes OpenURL return false, unlike one that starts and
  // then exits with an error.
  DesktopDeviceServices missing({.dataDir = opener.dir.path(), .urlOpener = "/nonexistent/opener"});
  Log::Capture capture;
  EXPECT_FALSE(missing.OpenURL("https://example.com"));
  EXPECT_TRUE(capture.Contains("could not start"));
}

// An opener that starts but fails (xdg-open finding no browser) is counted once; one that succeeds is not.
TEST(DeviceOpenUrl, AnOpenerThatFailsIsCountedOnce) {
  TempDir dir;
  DesktopDeviceServices failing({.dataDir = dir.path(), .urlOpener = "false"});
  EXPECT_TRUE(failing.OpenURL("https://example.com")) << "it started";
  int failed = 0;
  for (int i = 0; i < 5000 && failed == 0; ++i) {
    // Taking the count also resets it, so each result is added up rather than read again after the
    // loop.
    failed += failing.TakeFailedOpens();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(failing.TakeFailedOpens(), 0) << "taken once";
  RecordingOpener opener;
  DesktopDeviceServices working({.dataDir = opener.dir.path(), .urlOpener = opener.script.string()});
  ASSERT_TRUE(working.OpenURL("https://example.com/ok"));
  opener.Wait();
  // The output file appears just before the script exits, so this pause leaves time for a wrongly
  // counted failure to show up.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(working.TakeFailedOpens(), 0);
}

TEST(DeviceDesktop, StandInsLogClipboardInMemoryNoPackagesWalletFails) {
  TempDir dir;
  DesktopDeviceServices services({.dataDir = dir.path()});
  Log::Capture capture;
  services.Vibrate(4);
  services.Share("Install now!", "Share via");
  EXPECT_TRUE(capture.Contains("Vibrate: 4 ms"));
  EXPECT_TRUE(capture.Contains("Share (Share via): Install now!"));

  EXPECT_EQ(services.GetClipboard(), "");
  services.SetClipboard("code-123");
  EXPECT_EQ(services.GetClipboard(), "code-123");

  EXPECT_FALSE(services.IsPackageInstalled("com.brovik.crypto.wallet"));
  int successes = 0;
  std::vector<std::string> failures;
  services.LaunchWallet({.amount = "12",
                         .symbol = "ZRT",
                         .apiKey = "api-key-do-not-log",
                         .packageName = "com.brovik.crypto.wallet"},
                        {.onSuccess = [&](const std::string&) { ++successes; },
                         .onFailure = [&](const std::string& m) { failures.push_back(m); }});
  // Checked straight after the call, so the failure has to be reported before LaunchWallet
  // returns, and just once.
  EXPECT_EQ(successes, 0);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_FALSE(failures[0].empty());
  EXPECT_FALSE(capture.Contains("api-key-do-not-log"));
}

TEST(DeviceDeepLinks, ListenersHearLinksInOrderAndMayUnsubscribeMeanwhile) {
  RecordingDeviceServices services;
  services.SetLaunchUrl("wrigglo://auth?code=cold");
  EXPECT_EQ(services.LaunchUrl(), "wrigglo://auth?code=cold");

  std::vector<std::string> heard;
  // Declared before the first listener because that lambda captures it by reference; its real
  // value arrives when the second listener is added, before any link is pushed.
  int second = 0;
  const int first = services.AddDeepLinkListener([&](const std::string& url) {
    heard.push_back("first " + url);
    services.RemoveDeepLinkListener(second);  // removed before its turn: not called for this link
  });
  second = services.AddDeepLinkListener([&](const std::string& url) { heard.push_back("second " + url); });
  services.AddDeepLinkListener([&](const std::string& url) { heard.push_back("third " + url); });
  EXPECT_TRUE(heard.empty()) << "setting the launch address tells nobody";

  services.PushDeepLink("wrigglo://auth?code=1");
  EXPECT_EQ(services.LaunchUrl(), "wrigglo://auth?code=1");
  services.RemoveDeepLinkListener(first);
  services.PushDeepLink("wrigglo://auth?code=2");
  // On the first link the first listener removes the second, yet the third still hears it. The
  // first is then removed, so the second link reaches the third alone.
  EXPECT_EQ(heard, (std::vector<std::string>{"first wrigglo://auth?code=1", "third wrigglo://auth?code=1",
                                             "third wrigglo://auth?code=2"}));
}

TEST(DeviceRecording, RecordsCallsAndAnswersAsSetUp) {
  RecordingDeviceServices services;
  services.installedPackages = {"com.brovik.crypto.wallet"};
  services.clipboard = "preset";
  // Only the answer changes: the address is still recorded in openedUrls, as checked below.
  services.openUrlSucceeds = false;

  services.Vibrate(4);
  services.Share("text", "Share via");
  EXPECT_EQ(services.GetClipboard(), "preset");
  services.SetClipboard("code");
  EXPECT_EQ(services.GetClipboard(), "code");
  EXPECT_FALSE(services.OpenURL("https://example.com"));
  EXPECT_TRUE(services.IsPackageInstalled("com.brovik.crypto.wallet"));
  EXPECT_FALSE(services.IsPackageInstalled("other"));
  EXPECT_EQ(services.UniqueDeviceId(), services.deviceId);

  std::vector<std::string> answers;
  EXPECT_FALSE(services.AnswerWalletSuccess("early")) << "nothing launched yet";
  services.LaunchWallet(
      {.amount = "5", .symbol = "SAT", .apiKey = "k", .packageName = "com.brovik.crypto.wallet"},
      {.onSuccess = [&](const std::string& id) { answers.push_back("ok " + id); },
       .onFailure = [&](const std::string& m) { answers.push_back("fail " + m); }});
  EXPECT_TRUE(services.AnswerWalletSuccess("tx-9"));
  EXPECT_FALSE(services.AnswerWalletFailure("late")) << "each launch is answered once";
  EXPECT_EQ(answers, (std::vector<std::string>{"ok tx-9"}));

  // Calls are listed in order, repeats included. The AnswerWallet helpers belong to the test's
  // side and leave no entry.
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"Vibrate", "Share", "GetClipboard", "SetClipboard", "GetClipboard",
                                      "OpenURL", "IsPackageInstalled", "IsPackageInstalled", "UniqueDeviceId",
                                      "LaunchWallet"}));
  EXPECT_EQ(services.vibrations, std::vector<int>{4});
  ASSERT_EQ(services.shares.size(), 1u);
  EXPECT_EQ(services.shares[0].title, "Share via");
  // The preset value was assigned to the field directly, so it does not count as a write.
  EXPECT_EQ(services.clipboardWrites, std::vector<std::string>{"code"});
  EXPECT_EQ(services.openedUrls, std::vector<std::string>{"https://example.com"});
  EXPECT_EQ(services.packageQueries, (std::vector<std::string>{"com.brovik.crypto.wallet", "other"}));
  ASSERT_EQ(services.walletLaunches.size(), 1u);
  EXPECT_EQ(services.walletLaunches[0].amount, "5");
}

TEST(DeviceLocator, DesktopByDefaultReplaceableAndRestorable) {
  EXPECT_NE(dynamic_cast<DesktopDeviceServices*>(&Services()), nullptr);
  auto double_ = std::make_unique<RecordingDeviceServices>();
  // Ownership moves into SetServices, so the plain pointer is kept to inspect the double, and used
  // only while it is installed.
  RecordingDeviceServices* raw = double_.get();
  SetServices(std::move(double_));
  EXPECT_EQ(&Services(), raw);
  Services().Vibrate(7);
  EXPECT_EQ(raw->vibrations, std::vector<int>{7});
  // Null brings back the desktop services; without this, tests that run later in the process would
  // get the double.
  SetServices(nullptr);
  EXPECT_NE(dynamic_cast<DesktopDeviceServices*>(&Services()), nullptr);
}

}  // namespace
}  // namespace wr::device
