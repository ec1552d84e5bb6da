#include "platform/device/DeviceServices.h"

#include <algorithm>

#include "platform/device/DesktopDeviceServices.h"

namespace wr::device {

void DeviceServices::DeliverDeepLink(std::string url) {
  launchUrl_ = std::move(url);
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
  Current() = std::move(services);
}

}  // namespace wr::device
