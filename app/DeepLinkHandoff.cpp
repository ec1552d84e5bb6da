/*
 * Passes a deep link from a newly started game to the one already running, over a socket whose
 * path both derive from Paths::DataDir(), so the data directory must be set before either function
 * is called.
 */
#include "app/DeepLinkHandoff.h"

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/device/DeepLinkSocket.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Engine.h"

namespace wr {
namespace {

class DeepLinkListener final : public EngineSystem {
 public:
  void Start() {
    std::string error;
    const auto path = device::DeepLinkSocket::PathIn(Paths::DataDir());
    // A failed listen is only logged: the game goes on without the handoff.
    if (!socket_.Listen(path, error)) Log::Warning("Links of later starts cannot reach this game: " + error);
  }
  void OnInput() override {
    for (std::string& link : socket_.Poll()) device::Services().DeliverDeepLink(std::move(link));
  }

 private:
  device::DeepLinkSocket socket_;
};

}  // namespace

bool HandLinkToRunningGame(const std::string& url) {
  std::string error;
  return device::DeepLinkSocket::Send(device::DeepLinkSocket::PathIn(Paths::DataDir()), url, error);
}

void ListenForDeepLinks(Engine& engine) {
  engine.GetOrCreateSystem<DeepLinkListener>(SystemOrder::Network).Start();
}

}  // namespace wr
