/*
 * Runs the online controller frame by frame against a title server on the loopback interface, with
 * the test deciding when time passes. StartApp builds the engine, so it has to come before any
 * helper that runs frames or looks up objects. Each frame pumps the HTTP client, whose answers run
 * the controller's handlers and are noted in the call record that the waiting helpers read.
 * Server, backend client and HTTP client outlive a single test, which is why set-up replaces
 * credentials and address, and tear-down drains what is still in flight.
 */
#include "tests/game/online/OnlineFixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/backend/PlayFabClient.h"
#include "platform/base/Prefs.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDriver.h"

namespace wr::online_test {

namespace {
// The game's frame pump of HTTP answers.
class NetPump final : public EngineSystem {
 public:
  void OnInput() override { net::Http().Pump(); }
};

// Built on the first call and kept until the process ends. Accounts therefore remain from test to
// test, and tests stay apart because each one begins with a new device id.
server::TitleServer& SharedServer() {
  static const std::unique_ptr<server::TitleServer> server = [] {
    auto s = std::make_unique<server::TitleServer>(
        server::TitleServerOptions{.titleId = kTitle, .allowClientGrants = true});
    s->Start();
    return s;
  }();
  return *server;
}

// A loopback address whose port was just given up: connections to it are refused.
const std::string& DeadBaseUrl() {
  static const std::string url = [] {
    server::TitleServer probe;
    probe.Start();
    std::string base = probe.baseUrl();
    // No client has connected to the probe, so stopping it has no open connection to wait for.
    probe.Stop();
    return base;
  }();
  return url;
}

// Pumps by itself because its callers have already destroyed the engine, and NetPump with it. The
// limit is ten seconds of real time, after which it returns even if requests are still open.
void DrainHttp() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (net::Http().Outstanding() > 0 && std::chrono::steady_clock::now() < deadline) {
    net::Http().Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
}  // namespace

LogRecord::LogRecord() {
  id_ = Log::AddListener([this](const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

LogRecord::~LogRecord() {
  Log::RemoveListener(id_);
}

int LogRecord::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  // Adds one for each matching line, so a line that holds the fragment twice still counts once.
  for (const LogLine& line : lines_) n += line.text.find(fragment) != std::string::npos;
  return n;
}

std::vector<LogLine> LogRecord::lines() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so the caller can walk through it while other threads go
  // on logging.
  return lines_;
}

void LogRecord::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

CallRecord::CallRecord() {
  id_ = backend::PlayFab().AddCallWatcher(
      [this](const backend::PlayFabClient::CallAnswer& answer) { answers_.push_back(answer); });
}

CallRecord::~CallRecord() {
  backend::PlayFab().RemoveCallWatcher(id_);
}

int CallRecord::Count(std::string_view call, bool succeeded) const {
  return static_cast<int>(std::count_if(answers_.begin(), answers_.end(), [&](const auto& a) {
    return a.call == call && a.succeeded == succeeded;
  }));
}

void OnlineTest::SetUp() {
  // The in-memory store is opened first, so that DeleteAll works on it and not on stored
  // preferences.
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::DeleteAll();
  server_ = &SharedServer();
  ASSERT_TRUE(server_->running());
  backend::PlayFabClient& client = backend::PlayFab();
  client.ForgetAllCredentials();
  client.SetBaseUrl(server_->baseUrl());
  client.SetTitleId("");  // the controller supplies its own title id
  auto device = std::make_unique<device::RecordingDeviceServices>();
  // The raw pointer is taken before ownership moves to the device services. It is valid until
  // TearDown replaces them.
  device_ = device.get();
  device::SetServices(std::move(device));
  NewDevice();
}

void OnlineTest::TearDown() {
  // The engine goes first, so the controller is gone before the last answers are pumped. Resetting
  // the controls at the end drops failures that were armed but not used.
  engine_.reset();
  DrainHttp();  // no answer of this test may reach the next one
  device::SetServices(nullptr);
  server_->ResetControls();
}

void OnlineTest::TakeTitleDown() {
  backend::PlayFab().SetBaseUrl(DeadBaseUrl());
}

void OnlineTest::BringTitleBack() {
  backend::PlayFab().SetBaseUrl(server_->baseUrl());
}
void OnlineTest::NewDevice() {
  device_->deviceId = crypto::SecureRandomHex(16);
}

PlayfabGameController* OnlineTest::StartApp(bool newRun) {
  // The order counts: answers of the old run are drained without its engine and may still be
  // recorded, so the record is cleared after that. The new engine is built only once the old one
  // is gone.
  engine_.reset();
  DrainHttp();
  if (newRun) PlayfabGameController::EarnSatBool = false;
  calls_.Clear();
  // The clock moves 1/60 second a frame whatever the real time, so 60 frames make one game second.
  engine_ = std::make_unique<Engine>(std::make_unique<ManualClock>(1.0 / 60.0));
  engine_->GetOrCreateSystem<NetPump>(SystemOrder::Network);
  engine_->RegisterScene(0, "Boot", "", [](Engine& e) {
    if (GameObject* t = e.LoadTemplate(kControllerTemplate)) e.Instantiate(t);
  });
  engine_->RegisterScene(1, "Level", "", [](Engine& e) {
    GameObject* canvas = e.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    if (GameObject* t = e.LoadTemplate(kHeaderTemplate)) e.Instantiate(t, canvas->transform());
  });
  EXPECT_TRUE(engine_->LoadSceneNow(0)) << engine_->lastLoadError();
  return controller();
}

fetchBalance* OnlineTest::LoadLevelScene() {
  EXPECT_TRUE(engine_->LoadSceneNow(1)) << engine_->lastLoadError();
  return fetchBalance::instance.get();
}

PlayfabGameController* OnlineTest::StartAndSettle() {
  PlayfabGameController* c = StartApp();
  // getZorit is the last step of the login sequence and follows only a successful createUser, so a
  // start with that call set to fail must use StartApp instead.
  EXPECT_TRUE(RunUntilAnswered("getZorit")) << "the login sequence did not finish";
  EXPECT_TRUE(Settle());
  return c;
}

bool OnlineTest::RunUntil(const std::function<bool()>& done, int frameLimit) {
  for (int i = 0; i < frameLimit; ++i) {
    // Tested before each frame and once more after the last, so a condition that already holds
    // costs no frame.
    if (done()) return true;
    engine_->Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

bool OnlineTest::RunUntilAnswered(std::string_view call, bool succeeded, int frameLimit) {
  return RunUntil([&] { return (succeeded ? calls_.Succeeded(call) : calls_.Failed(call)) > 0; }, frameLimit);
}

bool OnlineTest::Settle() {
  // True at once when nothing is in flight; a request still waiting on a timer is not seen.
  return RunUntil([] { return net::Http().Outstanding() == 0; });
}

void OnlineTest::RunSeconds(double gameSeconds) {
  const double end = Time::time() + gameSeconds;
  while (Time::time() < end) {
    engine_->Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void OnlineTest::Click(std::string_view path) {
  std::string error;
  EXPECT_TRUE(UiDriver::Click(path, error)) << error;
  engine_->Frame();
}

GameObject* OnlineTest::Find(std::string_view path) const {
  return engine_->FindIncludingInactive(path);
}

bool OnlineTest::IsShown(std::string_view path) const {
  GameObject* go = Find(path);
  // A path that matches no object also reads as not shown.
  return go && go->activeInHierarchy();
}

}  // namespace wr::online_test
