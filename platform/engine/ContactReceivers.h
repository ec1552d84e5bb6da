#pragma once
// Who hears about a contact, and how the contacts of a physics step reach them; both physics layers
// (3D and 2D) use this one definition.
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Object.h"

namespace wr {

// Every component of the collider's object, then every component of the object of the rigid body the
// collider moves with (when that is another object), appended to `receivers` (cleared first). The list
// holds checked handles, because a handler may destroy what later entries point at.
inline void ContactReceivers(const GameObject* own, const GameObject* bodyObject,
                             std::vector<Ref<Component>>& receivers) {
  receivers.clear();
  for (const auto& comp : own->components()) receivers.emplace_back(comp.get());
  if (bodyObject && bodyObject != own)
    for (const auto& comp : bodyObject->components()) receivers.emplace_back(comp.get());
}

// One contact event of a physics step: who touched whom, how fast, and where (as seen from a).
template <class ColliderT, class VectorT, class PointT>
struct ContactEvent {
  enum Kind { TriggerExit, CollisionExit, TriggerEnter, CollisionEnter } kind;
  Ref<ColliderT> a, b;
  VectorT relativeVelocity;      // b's minus a's
  std::vector<PointT> contacts;  // as seen from a
};

// Events of one step, in slots that keep their contact lists' room from step to step.
template <class EventT, class ColliderT, class VectorT>
struct ContactEventList {
  std::vector<EventT> slots;
  size_t used = 0;
  EventT& Add(typename EventT::Kind kind, ColliderT* a, ColliderT* b, const VectorT& relativeVelocity) {
    if (used == slots.size()) slots.emplace_back();
    EventT& e = slots[used++];
    e.kind = kind;
    e.a = a;
    e.b = b;
    e.relativeVelocity = relativeVelocity;
    e.contacts.clear();
    return e;
  }
  void Reset() {
    for (size_t i = 0; i < used; ++i) slots[i].a = slots[i].b = nullptr;
    used = 0;
  }
};

// The events of one step: every exit is reported before any enter.
template <class EventList>
struct ContactStepEvents {
  EventList exits, enters;

  // Collects one step's events and dispatches them (exits, then enters) in buffers kept from step to
  // step in `spare`; a handler that steps the world again finds the spare ones taken and gets fresh ones.
  template <class Collect, class Dispatch>
  static void Run(ContactStepEvents& spare, Collect&& collect, Dispatch&& dispatch) {
    ContactStepEvents events = std::move(spare);
    spare = ContactStepEvents{};
    collect(events);
    dispatch(events.exits);
    dispatch(events.enters);
    events.exits.Reset();
    events.enters.Reset();
    if (spare.exits.slots.size() + spare.enters.slots.size() <=
        events.exits.slots.size() + events.enters.slots.size())
      spare = std::move(events);
  }
};

namespace detail {
// What one dispatch needs besides the events, kept from step to step for its room. A handler may step the
// world again, so every nesting level has its own (a deque keeps the outer levels' in place).
template <class CollisionT>
struct ContactScratch {
  std::vector<Ref<Component>> receivers;
  CollisionT collision;
};
template <class CollisionT>
class ContactScratchLevel {
 public:
  ContactScratchLevel() {
    if (levels().size() <= depth()) levels().emplace_back();
    scratch_ = &levels()[depth()];
    ++depth();
  }
  ~ContactScratchLevel() {
    scratch_->receivers.clear();  // no handle outlives the dispatch
    --depth();
  }
  ContactScratchLevel(const ContactScratchLevel&) = delete;
  ContactScratchLevel& operator=(const ContactScratchLevel&) = delete;
  ContactScratch<CollisionT>& operator*() const { return *scratch_; }

 private:
  static std::deque<ContactScratch<CollisionT>>& levels() {
    thread_local std::deque<ContactScratch<CollisionT>> l;
    return l;
  }
  static size_t& depth() {
    thread_local size_t d = 0;
    return d;
  }
  ContactScratch<CollisionT>* scratch_;
};
}  // namespace detail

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
// The events are the range [first, last).
template <class World, class Event, class InWorld>
void DispatchContacts(Event* first, Event* last, InWorld inWorld) {
  using ColliderT = typename World::ColliderType;
  using CollisionT = typename World::CollisionType;
  detail::ContactScratchLevel<CollisionT> level;
  std::vector<Ref<Component>>& receivers = (*level).receivers;
  for (Event* ep = first; ep != last; ++ep) {
    Event& e = *ep;
    for (int side = 0; side < 2; ++side) {
      const Ref<ColliderT>& selfRef = side == 0 ? e.a : e.b;
      const Ref<ColliderT>& otherRef = side == 0 ? e.b : e.a;
      if (!inWorld(selfRef.get()) || !inWorld(otherRef.get())) break;
      ColliderT& self = *selfRef;
      ColliderT& other = *otherRef;

      CollisionT& collision = (*level).collision;
      collision.contacts.clear();
      if (e.kind == Event::CollisionEnter || e.kind == Event::CollisionExit) {
        collision.collider = &other;
        collision.gameObject = other.gameObject();
        collision.transform = other.transform();
        collision.rigidbody = other.attachedRigidbody();
        collision.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
        collision.contacts.assign(e.contacts.begin(), e.contacts.end());
        if (side == 1)
          for (auto& p : collision.contacts) World::Mirror(p);
      }

      auto* body = self.attachedRigidbody();
      ContactReceivers(self.gameObject(), body ? body->gameObject() : nullptr, receivers);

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
