/*
 * Keeps the listener lists that carry deep links and wallet answers into the game, and owns the
 * one services object in use. A link goes to every listener, an answer only to the newest. Both
 * lists draw their ids from one counter, so an id names one listener across them.
 */
#include "platform/device/DeviceServices.h"

#include <algorithm>

#include "platform/device/DesktopDeviceServices.h"

namespace wr::device {

void DeviceServices::DeliverDeepLink(std::string url) {
  ++deliveredLinks_;
  launchUrl_ = std::move(url);
  // The copied shared pointers keep a listener's function alive while it runs, even if it removes
  // itself.
  const auto snapshot = listeners_;
  const std::string link = launchUrl_;  // a listener may deliver another link meanwhile
  for (const auto& [id, listener] : snapshot) {
    const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
    if (stillListening && *listener) (*listener)(link);
  }
}

int DeviceServices::AddDeepLinkListener(DeepLinkListener listener) {
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, std::make_shared<DeepLinkListener>(std::move(listener)));
  return id;
}

void DeviceServices::RemoveDeepLinkListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void DeviceServices::DeliverWalletAnswer(bool success, std::string text) {
  if (walletListeners_.empty()) {
    unheardWalletAnswers_.emplace_back(success, std::move(text));
    return;
  }
  const WalletAnswerListener listener = walletListeners_.back().second;  // it may remove itself
  if (listener) listener(success, text);
}

int DeviceServices::AddWalletAnswerListener(WalletAnswerListener listener) {
  const int id = nextListenerId_++;
  walletListeners_.emplace_back(id, std::move(listener));
  // Emptied before delivery because a listener that removes itself during the first answer sends
  // the rest back into unheardWalletAnswers_. The listener hears these answers before its id is
  // returned.
  auto unheard = std::move(unheardWalletAnswers_);
  unheardWalletAnswers_.clear();
  for (auto& [success, text] : unheard) DeliverWalletAnswer(success, std::move(text));
  return id;
}

void DeviceServices::RemoveWalletAnswerListener(int id) {
  std::erase_if(walletListeners_, [id](const auto& entry) { return entry.first == id; });
}

namespace {
std::unique_ptr<DeviceServices>& Current() {
  static std::unique_ptr<DeviceServices> services;
  return services;
}
}  // namespace

DeviceServices& Services() {
  auto& current = Current();
  if (!current) current = std::make_unique<DesktopDeviceServices>();
  return *current;
}

void SetServices(std::unique_ptr<DeviceServices> services) {
  // Destroys the previous object, so references from Services() must not be kept across this call.
  Current() = std::move(services);
}

}  // namespace wr::device
