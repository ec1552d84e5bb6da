#pragma once
// Watches the network while its object exists: every `checkInterval` seconds of game time it fetches the
// connectivity-check page (setting "services.connectivityUrl") and shows `InternetConnectionPanel` while
// the fetch fails with a connection error or an HTTP error status. It tells the player only; nothing else
// is blocked. One request at a time: the next pause starts when the answer is in. A check that succeeds
// after a failed one raises the online controller's networkReturnedEvent.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class InternetChecking : public wr::Component {
 public:
  wr::Ref<wr::GameObject> InternetConnectionPanel;
  float checkInterval = 5.0f;

  // Result of the last check; false until one has succeeded.
  bool IsConnected() const { return isConnected_; }

  void Start() override;

 private:
  wr::Routine Watch();
  bool isConnected_ = false;
  bool checkedDown_ = false;  // the last check failed
  bool warnedNoPage_ = false;
};
