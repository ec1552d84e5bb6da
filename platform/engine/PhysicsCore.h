#pragma once
// What the 3D and the 2D physics worlds keep alike about their components: the layer matrix, the records
// that tie a component to the library's objects, their registration, and which rigidbody a collider moves
// with, and the bookkeeping of touching collider pairs from which a step's contact events come. Each world
// adds to a record what its library needs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace wr::detail {

// Values from game code reach a physics library only when finite: it cannot recover from a NaN.
inline bool Finite(const Vector2& v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool Finite(const Quaternion& q) {
  return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// Which of the 32 layers meet: bit b of row a set means that layers a and b do not.
class LayerMatrix {
 public:
  // True when the matrix changed. A layer outside 0..31 is logged (naming the call `who`) and ignored.
  bool Set(int a, int b, bool ignore, const char* who) {
    if (!InRange(a) || !InRange(b)) {
      Log::Error(std::string(who) + ": layers are 0..31, got " + std::to_string(a) + " and " +
                 std::to_string(b));
      return false;
    }
    if (Get(a, b) == ignore) return false;
    auto& rowA = rows_[static_cast<size_t>(a)];
    auto& rowB = rows_[static_cast<size_t>(b)];
    if (ignore) {
      rowA |= 1u << b;
      rowB |= 1u << a;
    } else {
      rowA &= ~(1u << b);
      rowB &= ~(1u << a);
    }
    return true;
  }
  // False for a layer outside 0..31.
  bool Get(int a, int b) const { return InRange(a) && InRange(b) && Ignored(a, b); }
  // For layers known to be in range (a collider's).
  bool Ignored(int a, int b) const {
    WR_ASSERT(InRange(a) && InRange(b));
    return (rows_[static_cast<size_t>(a)] >> b) & 1u;
  }
  // The layers that `layer` does not meet, as a bit set.
  uint32_t row(int layer) const {
    WR_ASSERT(InRange(layer));
    return rows_[static_cast<size_t>(layer)];
  }

 private:
  static bool InRange(int layer) { return layer >= 0 && layer <= 31; }
  std::array<uint32_t, 32> rows_{};
};

// The pose of transform `t` in the frame of its ancestor `bodyTransform` (unscaled by that ancestor), from
// the local poses in between: it does not depend on where the body is, so it stays equal from step to step.
inline void PoseInBodyFrame(const Transform* t, const Transform* bodyTransform, Vector3& position,
                            Quaternion& rotation) {
  Vector3 p{0, 0, 0};
  Quaternion q{1, 0, 0, 0};
  for (const Transform* x = t; x && x != bodyTransform; x = x->parent()) {
    p = x->localPosition() + x->localRotation() * (x->localScale() * p);
    q = x->localRotation() * q;
  }
  position = p;
  rotation = q;
}

// The part of a rigidbody's record that both worlds share.
template <class RigidbodyT>
struct BodyRecordBase {
  RigidbodyT* component = nullptr;  // null once it left the world (the record is freed at the next Sync)
};

// The part of a collider's record that both worlds share.
template <class ColliderT, class BodyRec>
struct ColliderRecordBase {
  ColliderT* component = nullptr;  // null once it left the world (the record is freed at the next Sync)
  uint64_t serial = 0;             // the component's: orders the sides of a contact pair
  BodyRec* body = nullptr;         // the rigidbody it moves with; null: static
  Transform* parentSeen = nullptr;
  bool dirty = true;         // rebuild what the library holds of it
  bool needsResolve = true;  // find its rigidbody again
};

// A component joins the world: a new record in `records`, linked from the component's `slot`. Null when
// the component is in the world already.
template <class Rec, class ComponentT>
Rec* AddRecord(std::vector<std::unique_ptr<Rec>>& records, ComponentT& component, Rec*& slot) {
  // A component's link is its own record's (a copied component starts without one).
  WR_ASSERT(!slot || slot->component == &component);
  if (slot) return nullptr;
  WR_ASSERT(std::none_of(records.begin(), records.end(),
                         [&](const std::unique_ptr<Rec>& r) { return r->component == &component; }) &&
            "a component is registered twice");
  auto rec = std::make_unique<Rec>();
  rec->component = &component;
  slot = rec.get();
  records.push_back(std::move(rec));
  return slot;
}

// A component leaves the world: its record stays, without its component, until the next sweep. Null when
// the component was not in the world.
template <class Rec, class ComponentT>
Rec* RemoveRecord(ComponentT& component, Rec*& slot) {
  Rec* rec = slot;
  if (!rec) return nullptr;
  WR_ASSERT(rec->component == &component);
  rec->component = nullptr;
  slot = nullptr;
  return rec;
}

// Frees the records of components that left the world, once the library's objects of them are gone.
template <class Rec>
void FreeLeftRecords(std::vector<std::unique_ptr<Rec>>& records) {
  std::erase_if(records, [](const std::unique_ptr<Rec>& r) { return !r->component; });
}

// The record of the nearest rigidbody in the world on the collider's object or above it.
template <class RigidbodyT, class BodyOf>
auto FindBodyRecord(const Transform* from, BodyOf bodyOf)
    -> decltype(bodyOf(static_cast<RigidbodyT*>(nullptr))) {
  for (const Transform* t = from; t; t = t->parent())
    for (const auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<RigidbodyT*>(comp.get()))
        if (auto* rec = bodyOf(rb)) return rec;
  return nullptr;
}

// Which rigidbody each collider moves with. Only a new collider, a rigidbody that came or went, or a new
// parent somewhere can change it, so the walk runs only then.
struct AttachmentState {
  bool attachmentsDirty = false;        // a rigidbody came or went: every collider looks again
  bool pendingResolve = false;          // a new collider waits to find its rigidbody
  uint64_t parentsSeen = ~uint64_t{0};  // Transform::parentChangeCount() at the last walk
};

// `find(component)` gives a collider's rigidbody record; `moved(rec, from)` is told of a collider whose
// rigidbody changed (rec.body is the new one then). False: the walk was skipped, nothing could have changed.
template <class ColliderRec, class Find, class Moved>
bool ResolveAttachments(AttachmentState& state, std::vector<std::unique_ptr<ColliderRec>>& colliders,
                        Find find, Moved moved) {
  const uint64_t parents = Transform::parentChangeCount();
  if (!state.attachmentsDirty && !state.pendingResolve && parents == state.parentsSeen) return false;
  state.pendingResolve = false;
  state.parentsSeen = parents;
  for (auto& cp : colliders) {
    ColliderRec& c = *cp;
    WR_ASSERT(c.component && "a removed collider is swept before its rigidbody is looked for");
    Transform* parent = c.component->transform()->parent();
    if (!state.attachmentsDirty && !c.needsResolve && parent == c.parentSeen) continue;
    c.needsResolve = false;
    c.parentSeen = parent;
    auto* body = find(*c.component);
    if (body == c.body) continue;
    auto* from = c.body;
    c.body = body;
    c.dirty = true;
    moved(c, from);
  }
  state.attachmentsDirty = false;
  return true;
}

// Two colliders in contact after a step, keyed by their serials (ka < kb): a world keeps its pairs sorted
// by key, so that one step's list is compared with the last one's in a single merge.
template <class ColliderRec>
struct ContactPair {
  uint64_t ka, kb;
  ColliderRec* a;
  ColliderRec* b;
  bool trigger;       // either side is a trigger
  uint64_t seen = 0;  // a world that marks the pairs still touching: the last step that did
};

// Orders pairs (and touches, which carry the same key) by their key.
struct PairKeyLess {
  template <class X, class Y>
  bool operator()(const X& x, const Y& y) const {
    return std::tie(x.ka, x.kb) < std::tie(y.ka, y.kb);
  }
};

// The end of the run of touches from `first` on that are of the same two colliders (touches sorted by key).
template <class Touch>
size_t SamePairEnd(const std::vector<Touch>& touches, size_t first) {
  WR_ASSERT(first < touches.size());
  size_t end = first + 1;
  while (end < touches.size() && touches[end].ka == touches[first].ka && touches[end].kb == touches[first].kb)
    ++end;
  return end;
}

// The pairs of a collider that leaves the world: it gets no exit events.
template <class ColliderRec>
void DropPairs(std::vector<ContactPair<ColliderRec>>& pairs, const ColliderRec* c) {
  std::erase_if(pairs, [c](const ContactPair<ColliderRec>& p) { return p.a == c || p.b == c; });
}

// The event of a pair that begins (`enter`) or ends in this step, with b's velocity relative to a's from
// `velocityOf(record)`; an enter event's contact points are the caller's to add.
template <class EventList, class ColliderRec, class VelocityOf>
auto& AddPairEvent(EventList& list, const ContactPair<ColliderRec>& p, bool enter, VelocityOf velocityOf) {
  using Event = std::remove_reference_t<decltype(list.slots[0])>;
  WR_ASSERT(p.a->component && p.b->component && "a pair of a collider that left the world was not dropped");
  WR_ASSERT(p.ka < p.kb);
  const auto kind = p.trigger ? (enter ? Event::TriggerEnter : Event::TriggerExit)
                              : (enter ? Event::CollisionEnter : Event::CollisionExit);
  return list.Add(kind, p.a->component, p.b->component, velocityOf(p.b) - velocityOf(p.a));
}

}  // namespace wr::detail
