#pragma once
// Who hears about a contact, and how the contacts of a physics step reach them; both physics layers
// (3D and 2D) use this one definition.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Object.h"

namespace wr {

// Every component of the collider's object, then every component of the object of the rigid body the
// collider moves with (when that is another object). The list holds checked handles, because a handler
// may destroy what later entries point at.
inline std::vector<Ref<Component>> ContactReceivers(const GameObject* own, const GameObject* bodyObject) {
  std::vector<Ref<Component>> receivers;
  for (const auto& comp : own->components()) receivers.emplace_back(comp.get());
  if (bodyObject && bodyObject != own)
    for (const auto& comp : bodyObject->components()) receivers.emplace_back(comp.get());
  return receivers;
}

// Hands each contact event of a step to both sides' receivers, in order: side a first, then side b with
// the collision mirrored. A handler may switch off or destroy anything; a receiver that is gone or
// switched off is skipped, and a side stops once either collider has left the world.
//
// `World` is the physics layer's contact description:
//   using ColliderType, CollisionType, Event;   Event has kind, a, b, relativeVelocity, contacts
//   static void Mirror(ContactPoint&);           a contact point as seen from the other side
//   static void TriggerEnter(Component&, Collider*), TriggerExit(...)
//   static void CollisionEnter(Component&, const Collision&), CollisionExit(...)
//   static constexpr const char* kTriggerEnter, kTriggerExit, kCollisionEnter, kCollisionExit;
// `inWorld(const Collider*)` tells whether a collider is still in the world.
template <class World, class InWorld>
void DispatchContacts(std::vector<typename World::Event>& events, InWorld inWorld) {
  using Event = typename World::Event;
  using ColliderT = typename World::ColliderType;
  for (Event& e : events) {
    for (int side = 0; side < 2; ++side) {
      const Ref<ColliderT>& selfRef = side == 0 ? e.a : e.b;
      const Ref<ColliderT>& otherRef = side == 0 ? e.b : e.a;
      if (!inWorld(selfRef.get()) || !inWorld(otherRef.get())) break;
      ColliderT& self = *selfRef;
      ColliderT& other = *otherRef;

      typename World::CollisionType collision;
      if (e.kind == Event::CollisionEnter || e.kind == Event::CollisionExit) {
        collision.collider = &other;
        collision.gameObject = other.gameObject();
        collision.transform = other.transform();
        collision.rigidbody = other.attachedRigidbody();
        collision.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
        collision.contacts = e.contacts;
        if (side == 1)
          for (auto& p : collision.contacts) World::Mirror(p);
      }

      auto* body = self.attachedRigidbody();
      const std::vector<Ref<Component>> receivers =
          ContactReceivers(self.gameObject(), body ? body->gameObject() : nullptr);

      for (const Ref<Component>& r : receivers) {
        Component* comp = r.get();
        if (!comp || !comp->isActiveAndEnabled()) continue;
        if (!inWorld(selfRef.get()) || !inWorld(otherRef.get())) break;
        ColliderT* o = otherRef.get();
        switch (e.kind) {
          case Event::TriggerEnter:
            Guarded(*comp, World::kTriggerEnter, [&] { World::TriggerEnter(*comp, o); });
            break;
          case Event::TriggerExit:
            Guarded(*comp, World::kTriggerExit, [&] { World::TriggerExit(*comp, o); });
            break;
          case Event::CollisionEnter:
            Guarded(*comp, World::kCollisionEnter, [&] { World::CollisionEnter(*comp, collision); });
            break;
          case Event::CollisionExit:
            Guarded(*comp, World::kCollisionExit, [&] { World::CollisionExit(*comp, collision); });
            break;
        }
      }
    }
  }
}

}  // namespace wr
