#pragma once
// A world for the online layer: an engine on the manual clock that pumps the process-wide HTTP client
// every frame, an in-memory preference store, a recording device with a fresh device id (so a fresh
// account), and a real title server on an ephemeral loopback port that the process-wide backend client
// talks to. The server is shared by the tests of the binary: the process-wide client keeps its
// connections alive, and a server stops only once they time out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/PlayfabGameController.h"
#include "game/online/fetchBalance.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/engine/Engine.h"
#include "server/TitleServer.h"

namespace wr::online_test {

inline constexpr const char* kTitle = "W3D01";
inline constexpr const char* kControllerTemplate = "templates/online/online_controller.json";
inline constexpr const char* kHeaderTemplate = "templates/online/balance_header.json";

// The log lines written while it lives. Unlike Log::Capture it may be read while server threads write.
class LogRecord {
 public:
  LogRecord();
  ~LogRecord();
  LogRecord(const LogRecord&) = delete;
  LogRecord& operator=(const LogRecord&) = delete;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  int Count(std::string_view fragment) const;
  std::vector<LogLine> lines() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  int id_ = 0;
};

// The title calls whose handlers ran while it lives, in order (main thread only).
class CallRecord {
 public:
  CallRecord();
  ~CallRecord();
  CallRecord(const CallRecord&) = delete;
  CallRecord& operator=(const CallRecord&) = delete;
  // How many answers of `call` (an API or a cloud-script function) came: with success, with a
  // failure, with either.
  int Succeeded(std::string_view call) const { return Count(call, true); }
  int Failed(std::string_view call) const { return Count(call, false); }
  int Answered(std::string_view call) const { return Succeeded(call) + Failed(call); }
  void Clear() { answers_.clear(); }

 private:
  int Count(std::string_view call, bool succeeded) const;
  std::vector<backend::PlayFabClient::CallAnswer> answers_;
  int id_ = 0;
};

class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new start of the app on this phone: a fresh engine whose boot scene (0) places the controller
  // template and whose level scene (1) holds a canvas with the balance header. A new run of the app
  // (`newRun`) has not shown the introductory panel yet.
  PlayfabGameController* StartApp(bool newRun = true);
  // Loads the level scene with the header, as the game does after the boot scene.
  fetchBalance* LoadLevelScene();
  // StartApp, then frames until the login sequence has finished (Zorit read, nothing in flight).
  // Every start begins a fresh record of calls.
  PlayfabGameController* StartAndSettle();
  // Another phone: later starts log in with a new device id.
  void NewDevice();

  // Runs frames (about a millisecond of real time apart, so that answers can arrive) until `done`
  // holds; false when it did not within `frameLimit` frames.
  bool RunUntil(const std::function<bool()>& done, int frameLimit = 3000);
  // Frames until the record holds an answer of `call` with that outcome.
  bool RunUntilAnswered(std::string_view call, bool succeeded = true, int frameLimit = 3000);
  // Frames until every request is answered and handled.
  bool Settle();
  void RunSeconds(double gameSeconds);
  // Taps a widget by object path; fails the test when it cannot be tapped.
  void Click(std::string_view path);

  // The backend client talks to an address where nothing listens (the title is down), or again to
  // the test server.
  void TakeTitleDown();
  void BringTitleBack();

  PlayfabGameController* controller() const { return PlayfabGameController::Instance.get(); }
  GameObject* Find(std::string_view path) const;
  bool IsShown(std::string_view path) const;

  server::TitleServer* server_ = nullptr;
  std::unique_ptr<Engine> engine_;
  device::RecordingDeviceServices* device_ = nullptr;
  LogRecord log_;
  CallRecord calls_;
};

}  // namespace wr::online_test
