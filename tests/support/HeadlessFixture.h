#pragma once
// An engine run headless at 50 frames per second with prefs in memory, the scripted ad SDK, the recording
// device services and the network up, and the widget helpers of a finger. Platform only: each game layer's
// tests build on it without linking a layer above their own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ScriptedAdSdk.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

class HeadlessFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    wr::Log::SetConsole(false);
    wr::PlayerPrefs::OpenInMemory();
    wr::InputFeed::Reset();
    wr::AudioListener::set_volume(1);
    wr::net::Http().SetNetworkAvailable(true);
    auto sdk = std::make_unique<wr::ads::ScriptedAdSdk>();
    ads = sdk.get();
    wr::ads::SetSdk(std::move(sdk));
    auto dev = std::make_unique<wr::device::RecordingDeviceServices>();
    device = dev.get();
    wr::device::SetServices(std::move(dev));
    engine = std::make_unique<wr::Engine>(std::make_unique<wr::ManualClock>(0.02));
  }
  void TearDown() override {
    engine.reset();
    wr::ads::SetSdk(std::make_unique<wr::ads::ScriptedAdSdk>());
    wr::device::SetServices(nullptr);
    wr::InputFeed::Reset();
    wr::AudioListener::set_volume(1);
  }

  void Run(double seconds) { engine->RunFor(seconds); }
  bool RunUntil(const std::function<bool()>& done, double limit) {
    double end = engine->time().unscaledTime + limit;
    while (!done() && engine->time().unscaledTime < end) engine->Frame();
    return done();
  }
  // Taps a widget as a finger would; fails the test when it cannot be tapped.
  void Tap(const std::string& path) {
    std::string error;
    EXPECT_TRUE(wr::UiDriver::Click(path, error)) << error;
  }
  wr::GameObject* Find(const std::string& path) { return engine->FindIncludingInactive(path); }
  bool Shown(const std::string& path) {
    wr::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  template <class T>
  T* Get(const std::string& path) {
    wr::GameObject* go = Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  std::string TextAt(const std::string& path) {
    auto* t = Get<wr::Text>(path);
    return t ? t->text : "<no label at " + path + ">";
  }
  static int Coins() { return wr::PlayerPrefs::GetInt("totalCoins", 0); }

  std::unique_ptr<wr::Engine> engine;
  wr::ads::ScriptedAdSdk* ads = nullptr;
  wr::device::RecordingDeviceServices* device = nullptr;
};
