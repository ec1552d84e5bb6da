#pragma once
// Who hears about a contact: every component of the collider's object, then every component of the object
// of the rigid body the collider moves with (when that is another object). Both physics layers use it.
// The list holds checked handles, because a handler may destroy what later entries point at.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {

inline std::vector<Ref<Component>> ContactReceivers(const GameObject* own, const GameObject* bodyObject) {
  std::vector<Ref<Component>> receivers;
  for (const auto& comp : own->components()) receivers.emplace_back(comp.get());
  if (bodyObject && bodyObject != own)
    for (const auto& comp : bodyObject->components()) receivers.emplace_back(comp.get());
  return receivers;
}

}  // namespace wr
