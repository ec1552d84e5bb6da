#pragma once
// A trigger in a level course that switches the follow camera's view when the head passes it (tunnels).
#include <string>

#include "platform/engine/Component.h"

class CameraViewTrigger : public wr::Component {
 public:
  std::string view = "Tunnel";  // "Tunnel", "Normal" or "LC"
  void OnTriggerEnter(wr::Collider* other) override;
};
