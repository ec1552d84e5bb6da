/*
 * A single coroutine, launched by Start, loops through a pause, a fetch and an update of the
 * connection flag, the panel and, on recovery, the event that waiting online steps listen for.
 */
#include "game/online/InternetChecking.h"

#include <memory>

#include "game/online/PlayfabGameController.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/net/HttpClient.h"

using namespace wr;

void InternetChecking::Start() {
  StartCoroutine(Watch());
}

Routine InternetChecking::Watch() {
  for (;;) {
    co_await WaitForSeconds(checkInterval > 0 ? checkInterval : 5.0f);
    const std::string url = Config::GetString("services.connectivityUrl");
    if (url.empty()) {
      if (!warnedNoPage_)
        Log::Warning("No connectivity-check page is set (services.connectivityUrl); the checks are skipped");
      warnedNoPage_ = true;
      continue;
    }
    // Shared with the callback, so the result stays valid wherever the coroutine stands when the
    // answer comes.
    auto result = std::make_shared<net::HttpResult>(net::HttpResult::Success);
    AsyncOperationPtr op = net::Http().Get(
        url, {}, [result](const net::HttpResponse& response) { *result = response.result(); });
    co_await WaitAsync(op);
    // Read before checkedDown_ is overwritten. isConnected_ could not serve here: it starts false,
    // so the first success would raise the event as if the network had returned.
    const bool wasDown = checkedDown_;
    isConnected_ = *result == net::HttpResult::Success;
    checkedDown_ = !isConnected_;
    // Steps that wait for the title (bookings, a withdraw, the payment-service link) go again now.
    if (wasDown && isConnected_) PlayfabGameController::networkReturnedEvent.Raise();
    if (GameObject* panel = InternetConnectionPanel.get()) panel->SetActive(!isConnected_);
  }
}

WR_COMPONENT(InternetChecking, t) {
  t.field("InternetConnectionPanel", &InternetChecking::InternetConnectionPanel);
  t.field("checkInterval", &InternetChecking::checkInterval);
  t.getter("IsConnected", [](const InternetChecking& c) { return c.IsConnected(); });
}
