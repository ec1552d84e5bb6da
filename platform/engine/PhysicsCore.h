#pragma once
// What the 3D and the 2D physics worlds keep alike about their components: the layer matrix, the records
// that tie a component to the library's objects (WorldRecords: registration, the sweep of those that left,
// which rigidbody a collider moves with, the push of moved poses), the shared part of the signatures that
// decide a rebuild, and the bookkeeping of touching collider pairs from which a step's contact events
// come. Each world adds to a record what its library needs.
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
#include "platform/engine/ContactReceivers.h"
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

// What decides that the library's objects of a collider must be made again, besides its shape (each world
// adds the shape's measures): its layer, its material, its trigger flag.
struct ColliderSigBase {
  int layer = 0;
  bool trigger = false;
  float friction = 0;
  float bounciness = 0;
  bool operator==(const ColliderSigBase&) const = default;
};

// The same for a rigidbody's values that both worlds have.
struct BodySigBase {
  float mass = 0, drag = 0, angularDrag = 0;
  int constraints = 0;
  bool operator==(const BodySigBase&) const = default;
};

// Fills the shared part of a collider's signature. True when the collider sits on another object than
// its rigidbody's, with that object's pose in the rigidbody's frame (`position` scaled by the rigidbody's
// lossy scale, `rotation`): where its shape sits in the body.
template <class ColliderRec>
bool FillSigBase(const ColliderRec& rec, ColliderSigBase& sig, Vector3& position, Quaternion& rotation) {
  WR_ASSERT(rec.component && "the signature of a collider that left the world");
  const auto& c = *rec.component;
  sig.layer = c.gameObject()->layer();
  sig.trigger = c.isTrigger;
  sig.friction = c.friction;
  sig.bounciness = c.bounciness;
  if (!rec.body || !rec.body->component || rec.body->component->gameObject() == c.gameObject()) return false;
  const Transform* bodyTransform = rec.body->component->transform();
  PoseInBodyFrame(c.transform(), bodyTransform, position, rotation);
  position *= bodyTransform->lossyScale();
  return true;
}

template <class RigidbodyT>
void FillSigBase(const RigidbodyT& r, BodySigBase& sig) {
  sig.mass = r.mass;
  sig.drag = r.drag;
  sig.angularDrag = r.angularDrag;
  sig.constraints = r.constraints;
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
  // Its run of pairs as first side in the world's ContactPairs, valid while pairsStamp is the list's.
  size_t firstPair = 0;
  size_t pairCount = 0;
  uint64_t pairsStamp = 0;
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

// Two colliders in contact after a step, keyed by their serials (ka < kb).
template <class ColliderRec>
struct ContactPair {
  uint64_t ka, kb;
  ColliderRec* a;
  ColliderRec* b;
  bool trigger;       // either side is a trigger
  uint64_t seen = 0;  // the last walk that found them touching
};

// Orders pairs (and touches, which carry the same key) by their key.
struct PairKeyLess {
  template <class X, class Y>
  bool operator()(const X& x, const Y& y) const {
    return std::tie(x.ka, x.kb) < std::tie(y.ka, y.kb);
  }
};

// The collider pairs in contact after the last step, and how one step's contacts turn into the events
// of pairs that began or ended. A world walks its library's contacts once a step, between Start and
// Finish: each touch of two colliders either goes on with a pair that touched before (GoingOn marks
// it) or is kept by the world for Finish, which reports the pairs no touch went on with as exits and
// those of the kept touches as enters, both in key order, and keeps the new list. A pair whose trigger
// flag changed ends and begins again.
//
// `Touch` has ka, kb, a, b (ka < kb, a's serial is ka), trigger, and order (its place in the walk: the
// touches of one pair keep it). Records (ColliderRecordBase) carry the index of their pairs as first side.
template <class ColliderRec>
class ContactPairs {
 public:
  using Pair = ContactPair<ColliderRec>;

  size_t size() const { return pairs_.size(); }
  const std::vector<Pair>& pairs() const { return pairs_; }

  void Start() {
    ++walk_;
    goingOn_ = 0;
  }

  // True when the touch goes on with a pair that touched after the last step (which is marked).
  template <class Touch>
  bool GoingOn(const Touch& t) {
    WR_ASSERT(t.ka < t.kb && t.a != t.b);
    Pair* p = Find(t);
    if (!p) return false;
    if (p->seen != walk_) ++goingOn_;
    p->seen = walk_;
    return true;
  }

  // `touches`: the ones GoingOn turned down (reordered here). `velocityOf(record)` gives the velocity
  // a collider moved with in the step; `addContacts(event, first, last)` adds an enter event's contact
  // points from the touches [first, last) of its pair (not called for triggers). `events` has the lists
  // `exits` and `enters` (ContactStepEvents).
  template <class Touch, class Events, class VelocityOf, class AddContacts>
  void Finish(std::vector<Touch>& touches, Events& events, VelocityOf velocityOf, AddContacts addContacts) {
    if (touches.empty() && goingOn_ == pairs_.size()) return;  // the same pairs as after the last step
    for (const Pair& p : pairs_)
      if (p.seen != walk_) AddPairEvent(events.exits, p, false, velocityOf);
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
      return std::tie(x.ka, x.kb, x.order) < std::tie(y.ka, y.kb, y.order);
    });
    begun_.clear();
    for (size_t i = 0; i < touches.size();) {
      const Touch& first = touches[i];
      size_t end = i + 1;
      while (end < touches.size() && touches[end].ka == first.ka && touches[end].kb == first.kb) ++end;
      const Pair p{first.ka, first.kb, first.a, first.b, first.trigger, walk_};
      begun_.push_back(p);
      auto& e = AddPairEvent(events.enters, p, true, velocityOf);
      if (!p.trigger) addContacts(e, touches.data() + i, touches.data() + end);
      i = end;
    }
    // The pairs that go on, merged with those that began, in key order.
    now_.clear();
    size_t b = 0;
    for (const Pair& p : pairs_) {
      if (p.seen != walk_) continue;
      while (b < begun_.size() && PairKeyLess{}(begun_[b], p)) now_.push_back(begun_[b++]);
      now_.push_back(p);
    }
    now_.insert(now_.end(), begun_.begin() + static_cast<std::ptrdiff_t>(b), begun_.end());
    pairs_.swap(now_);  // the old list becomes the next step's empty buffer
    Index();
  }

  // The pairs of a collider that leaves the world: it gets no exit events.
  void Drop(const ColliderRec* c) {
    const size_t before = pairs_.size();
    std::erase_if(pairs_, [c](const Pair& p) { return p.a == c || p.b == c; });
    if (pairs_.size() != before) Index();
  }

 private:
  // After pairs_ changed: each record's run of pairs as first side, stamped with this list.
  void Index() {
    WR_ASSERT(std::is_sorted(pairs_.begin(), pairs_.end(), PairKeyLess{}));
    ++stamp_;
    for (size_t k = 0; k < pairs_.size(); ++k) {
      ColliderRec* a = pairs_[k].a;
      WR_ASSERT(a->component && pairs_[k].b->component && "a pair outlived its collider");
      if (k > 0 && a == pairs_[k - 1].a) {
        ++a->pairCount;
        continue;
      }
      a->firstPair = k;
      a->pairCount = 1;
      a->pairsStamp = stamp_;
    }
  }

  template <class Touch>
  Pair* Find(const Touch& t) {
    const ColliderRec* a = t.a;
    if (a->pairsStamp != stamp_) return nullptr;  // in no pair as its first side
    WR_ASSERT(a->pairCount > 0 && a->firstPair + a->pairCount <= pairs_.size() &&
              pairs_[a->firstPair].a == a);
    // Its pairs are sorted by the other side's serial (one ground may hold hundreds of parts); the
    // search halves with a mask rather than a branch, which could not be predicted.
    Pair* it = pairs_.data() + a->firstPair;
    for (size_t n = a->pairCount; n > 1;) {
      const size_t half = n / 2;
      it += half & (size_t{0} - static_cast<size_t>(it[half - 1].kb < t.kb));  // half, or 0
      n -= half;
    }
    if (it->kb != t.kb || it->b != t.b) return nullptr;
    return it->trigger == t.trigger ? it : nullptr;
  }

  // The event of a pair that begins (`enter`) or ends in this step, with b's velocity relative to a's.
  template <class EventList, class VelocityOf>
  static auto& AddPairEvent(EventList& list, const Pair& p, bool enter, VelocityOf& velocityOf) {
    using Event = std::remove_reference_t<decltype(list.slots[0])>;
    WR_ASSERT(p.a->component && p.b->component && "a pair of a collider that left the world was not dropped");
    const auto kind = p.trigger ? (enter ? Event::TriggerEnter : Event::TriggerExit)
                                : (enter ? Event::CollisionEnter : Event::CollisionExit);
    return list.Add(kind, p.a->component, p.b->component, velocityOf(p.b) - velocityOf(p.a));
  }

  std::vector<Pair> pairs_;        // sorted by key
  std::vector<Pair> now_, begun_;  // buffers of Finish, kept for their room
  uint64_t stamp_ = 1;  // moves whenever pairs_ changes: a record's index of an older list is stale
  uint64_t walk_ = 0;
  size_t goingOn_ = 0;
};

// What a world keeps of its components: their records, the touching pairs, the layer matrix, and the
// flags that tell its Sync what changed. A world derives from it (the components befriend it, for the
// links between a component and its record) and adds what its library needs.
template <class ColliderRec, class BodyRec>
class WorldRecords {
 protected:
  using ColliderT = std::remove_pointer_t<decltype(ColliderRec::component)>;
  using RigidbodyT = std::remove_pointer_t<decltype(BodyRec::component)>;

  // Registration, from the components' OnEnable / OnDisable: null when there was nothing to do.
  BodyRec* AddBody(RigidbodyT& rb) {
    BodyRec* rec = AddRecord(bodies_, rb, rb.body_);
    if (rec) structureDirty_ = attachments_.attachmentsDirty = true;
    return rec;
  }
  BodyRec* RemoveBody(RigidbodyT& rb) {
    BodyRec* rec = RemoveRecord(rb, rb.body_);
    if (rec) structureDirty_ = attachments_.attachmentsDirty = anyRemoved_ = true;
    return rec;
  }
  ColliderRec* AddCollider(ColliderT& c) {
    ColliderRec* rec = AddRecord(colliders_, c, c.rec_);
    if (!rec) return nullptr;
    rec->serial = c.serial_;
    attachments_.pendingResolve = structureDirty_ = true;
    return rec;
  }
  ColliderRec* RemoveCollider(ColliderT& c) {
    ColliderRec* rec = RemoveRecord(c, c.rec_);
    if (!rec) return nullptr;
    pairs_.Drop(rec);  // no exit callbacks for an object that is switched off or destroyed
    structureDirty_ = anyRemoved_ = true;
    return rec;
  }
  // When the world goes: the components still in it forget it.
  void ReleaseComponents() {
    for (auto& c : colliders_)
      if (c->component) {
        c->component->rec_ = nullptr;
        c->component->world_ = nullptr;
      }
    for (auto& b : bodies_)
      if (b->component) {
        b->component->body_ = nullptr;
        b->component->world_ = nullptr;
      }
  }

  // Frees the records of components that left the world: `releaseCollider(rec)` and `releaseBody(rec)`
  // free what the library holds of one; a collider whose rigidbody left is handed to `detach(rec)` and
  // looks for its rigidbody again. Colliders go first: they still see the record of a rigidbody that left
  // with them. True when a rigidbody left.
  template <class ReleaseCollider, class ReleaseBody, class Detach>
  bool SweepLeft(ReleaseCollider releaseCollider, ReleaseBody releaseBody, Detach detach) {
    if (!anyRemoved_) return false;
    anyRemoved_ = false;
    for (auto& c : colliders_)
      if (!c->component) releaseCollider(*c);
    FreeLeftRecords(colliders_);
    if (std::all_of(bodies_.begin(), bodies_.end(), [](const auto& b) { return b->component != nullptr; }))
      return false;
    for (auto& b : bodies_)
      if (!b->component) releaseBody(*b);
    for (auto& c : colliders_) {
      if (!c->body || c->body->component) continue;
      detach(*c);
      c->body = nullptr;
      c->dirty = c->needsResolve = true;
    }
    FreeLeftRecords(bodies_);
    WR_ASSERT(std::all_of(colliders_.begin(), colliders_.end(),
                          [](const auto& c) { return c->component && (!c->body || c->body->component); }));
    return true;
  }

  // Which rigidbody each collider moves with (see ResolveAttachments).
  template <class Moved>
  bool ResolveBodies(Moved moved) {
    return ResolveAttachments(
        attachments_, colliders_,
        [](const ColliderT& c) {
          return FindBodyRecord<RigidbodyT>(c.transform(), [](RigidbodyT* rb) { return rb->body_; });
        },
        moved);
  }

  // The rigidbodies in the world above `t`: a body's pose is written after those of its ancestors.
  static int DepthOf(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent())
      for (const auto& comp : p->gameObject()->components())
        if (auto* other = dynamic_cast<RigidbodyT*>(comp.get()); other && other->body_) ++depth;
    return depth;
  }

  // One step's contacts: `collect(events)` fills the step's events (ContactStepEvents), which then reach
  // the receivers of both sides (DispatchContacts with the world's contact description `Contacts`).
  template <class Contacts, class StepEvents, class Collect>
  static void ReportContacts(StepEvents& spare, Collect collect) {
    StepEvents::Run(spare, collect, [](auto& list) {
      DispatchContacts<Contacts>(list.slots.data(), list.slots.data() + list.used,
                                 [](const ColliderT* c) { return c && c->rec_ && c->rec_->component == c; });
    });
  }

  // Whether game code moved transform `t` from the pose last mirrored (`lastPos`, `lastRot`, which take
  // the new pose).
  static bool Moved(const Transform& t, Vector3& lastPos, Quaternion& lastRot) {
    const Vector3 pos = t.position();
    const Quaternion rot = t.rotation();
    if (pos == lastPos && rot == lastRot) return false;
    lastPos = pos;
    lastRot = rot;
    return true;
  }
  // A moved pose can reach the library when finite; a rigidbody's that cannot is reported once (`what`
  // names the kind), and the body stays where it was.
  bool Placeable(const Vector3& pos, const Quaternion& rot, const Transform* bodyTransform,
                 const char* what) {
    if (Finite(pos) && Finite(rot)) return true;
    if (bodyTransform && !warnedBadPose_) {
      warnedBadPose_ = true;
      Log::Warning(std::string("A ") + what + " was given a non-finite pose and stays where it was: '" +
                   bodyTransform->gameObject()->path() + "'");
    }
    return false;
  }

  std::vector<std::unique_ptr<BodyRec>> bodies_;
  std::vector<std::unique_ptr<ColliderRec>> colliders_;
  ContactPairs<ColliderRec> pairs_;  // in contact after the last step
  LayerMatrix layers_;
  AttachmentState attachments_;
  bool structureDirty_ = false;  // a component came or went
  bool layersDirty_ = false;     // the layer matrix changed
  bool anyRemoved_ = false;      // a record waits to be swept
  // Transform::changeCount() when every transform last agreed with its body (or own object).
  uint64_t transformsSeen_ = ~uint64_t{0};
  bool warnedBadPose_ = false;
};

}  // namespace wr::detail
