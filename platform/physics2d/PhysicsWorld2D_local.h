#pragma once
// Internals of the 2D simulation: the Box2D world and the records that tie components to Box2D objects.
// Only the physics2d sources include this header, and with it Box2D.
//
// Mapping: a Rigidbody2D is one b2Body; each collider is one or more fixtures (one per polygon path) on
// its rigidbody's body, or on a static body of its own when it has none. Records are built lazily in Sync
// (before a step or a query) and freed there too, so that component callbacks and contact handlers never
// change Box2D state while the step or a walk over records runs. Box2D asserts on bad input, so shapes are
// sanitised before they reach it.
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/ContactReceivers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace wr::detail {

inline b2Vec2 ToB2(const Vector2& v) {
  return {v.x, v.y};
}
inline Vector2 ToWr(const b2Vec2& v) {
  return {v.x, v.y};
}
inline bool Finite(const Vector2& v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// The rotation about z of a 3D rotation, in radians (its x axis projected on the x/y plane).
inline float AngleOf(const Quaternion& q) {
  const Vector3 x = q * Vector3{1, 0, 0};
  return std::atan2(x.y, x.x);
}

struct Body2D;
struct Collider2DRec;

enum class Shape2DKind : uint8_t { None, Circle, Box, Polygon };

// Everything about a collider that its fixtures are built from.
struct Collider2DSig {
  Shape2DKind kind = Shape2DKind::None;
  Vector2 dims{0, 0};    // circle: (radius); box: full size; world units
  Vector2 scale{1, 1};   // polygon: the lossy scale's x and y
  Vector2 offset{0, 0};  // scaled
  Vector2 relPos{0, 0};  // its object's pose in its rigidbody's frame (colliders on child objects)
  float relAngle = 0;    // radians
  int layer = 0;
  bool trigger = false;
  float friction = 0;
  float bounciness = 0;
  uint32_t revision = 0;
  bool operator==(const Collider2DSig&) const = default;
};

// What a collider's signature is made of while its object is a root carrying its rigidbody (or none):
// comparing these is enough to know that the signature did not change.
struct Collider2DInputs {
  Vector2 dims{0, 0};  // circle: (radius, 0); box: size
  Vector2 offset{0, 0};
  Vector3 scale{0, 0, 0};
  int layer = 0;
  bool trigger = false;
  float friction = 0;
  float bounciness = 0;
  uint32_t revision = 0;
  bool operator==(const Collider2DInputs&) const = default;
};

struct Body2DSig {
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  float mass = 0, drag = 0, angularDrag = 0, gravityScale = 0;
  int constraints = 0;
  bool simulated = true;
  bool operator==(const Body2DSig&) const = default;
};

struct Body2D {
  Rigidbody2D* component = nullptr;  // null once it left the world
  b2Body* body = nullptr;
  Body2DSig sig;
  bool massDirty = true;
  int depth = 0;  // rigidbodies above this one; parents write their poses first
  Vector3 lastPos{0, 0, 0};
  Quaternion lastRot{1, 0, 0, 0};
  b2Vec2 preStepVelocity{0, 0};
  b2Vec2 preStepPosition{0, 0};
  std::optional<Vector2> movePosition;
  std::optional<float> moveRotation;  // degrees
  // A Move* in progress: the velocity to give back after the step, and the target.
  bool moving = false;
  b2Vec2 keptVelocity{0, 0};
  float keptSpin = 0;
  b2Vec2 moveTarget{0, 0};
  float moveTargetAngle = 0;
  // Written by game code since the last step; applied again after a body type change.
  std::optional<b2Vec2> writtenVelocity;
  std::optional<float> writtenSpin;  // radians per second
  b2Vec2 pendingForce{0, 0};         // forces added before the b2Body existed
};

struct Collider2DRec {
  Collider2D* component = nullptr;       // null once it left the world
  Shape2DKind kind = Shape2DKind::None;  // of the component's class, found once when it joins
  uint64_t serial = 0;
  Body2D* body = nullptr;  // the rigidbody it moves with; null: static (on ownBody)
  Transform* parentSeen = nullptr;
  Collider2DSig sig;
  Collider2DInputs inputs;  // when `inputsValid`: what `sig` was made of
  bool inputsValid = false;
  bool dirty = true;
  bool needsResolve = true;
  b2Body* ownBody = nullptr;
  std::vector<b2Fixture*> fixtures;
  // Polygon colliders: the loop each fixture was made from, in its body's frame, so that a rebuild keeps
  // the fixtures (and the contacts on them) of paths that did not change.
  std::vector<std::vector<b2Vec2>> loops;
  std::vector<std::vector<b2Vec2>> newLoops;  // between the two halves of a rebuild: loops still to make
  bool keepFixtures = false;                  // the rebuild keeps unchanged loops
  Vector3 lastPos{0, 0, 0};                   // own body's transform pose when last pushed
  Quaternion lastRot{1, 0, 0, 0};
  bool warned = false;  // a bad path was reported once
};

class World2D {
 public:
  World2D();
  ~World2D();
  World2D(const World2D&) = delete;
  World2D& operator=(const World2D&) = delete;

  void Add(Rigidbody2D& rb);
  void Remove(Rigidbody2D& rb);
  void Add(Collider2D& c);
  void Remove(Collider2D& c);
  void ShapeChanged(Collider2D& c);

  void Step(float dt);
  void Sync(bool full);
  void SyncTransforms();

  RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                       bool hitTriggers);
  Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask, bool hitTriggers);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  Vector2 gravity() const { return gravity_; }
  void set_gravity(const Vector2& g);

  int bodyCount() {
    Sync(false);
    return world_->GetBodyCount();
  }
  int shapeCount();
  int contactPairCount() const { return static_cast<int>(pairs_.size()); }

  bool Ignored(int a, int b) const { return (ignore_[static_cast<size_t>(a)] >> b) & 1u; }

 private:
  struct Pair {
    uint64_t ka, kb;
    Collider2DRec* a;
    Collider2DRec* b;
    bool trigger;
  };
  struct Touch {
    uint64_t ka, kb;
    Collider2DRec* a;
    Collider2DRec* b;
    b2Contact* contact;
    bool swapped;  // the contact's fixture A belongs to b
  };
  using Event = ContactEvent<Collider2D, Vector2, ContactPoint2D>;
  using EventList = ContactEventList<Event, Collider2D, Vector2>;
  using StepEvents = ContactStepEvents<EventList>;

  Collider2DSig SigOf(const Collider2DRec& c) const;
  // False when the collider's signature depends on more than its inputs (a child object, or a rigidbody
  // on another object).
  static bool InputsOf(const Collider2DRec& c, Collider2DInputs& in);
  Body2DSig SigOf(const Body2D& b) const;
  Body2D* FindBody(const Collider2D& c) const;
  void Sweep();
  bool ResolveAttachments();  // false: skipped, nothing could have changed
  void CreateBodies();
  bool PollValues();  // true: something changed
  void ApplyBodyValues(Body2D& b, const Body2DSig& s);
  // A rebuild runs in two halves over all dirty colliders, every removal before any addition: Box2D scans
  // its list of new proxies for each proxy it removes.
  void TearDown(Collider2DRec& c);
  void BuildUp(Collider2DRec& c);
  void CreateFixtures(Collider2DRec& c, b2Body& target);
  b2FixtureDef FixtureDefFor(Collider2DRec& c) const;
  std::vector<std::vector<b2Vec2>> LoopsOf(Collider2DRec& c) const;
  void DestroyFixtures(Collider2DRec& c);
  void UpdateMass(Body2D& b);
  void WriteBack();
  void CollectContacts(StepEvents& events);
  struct Contacts;  // the contact description for DispatchContacts
  void Dispatch(EventList& events);
  bool fixturesChanged_ = false;  // during this step: a fixture was made, rebuilt or refiltered
  int lastContactCount_ = -1;
  void DropPairs(const Collider2DRec* c);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<b2ContactFilter> filter_;
  std::vector<std::unique_ptr<Body2D>> bodies_;
  std::vector<std::unique_ptr<Collider2DRec>> colliders_;
  std::vector<Pair> pairs_;  // in contact after the last step, sorted by (ka, kb)
  std::vector<Touch> touches_;
  // Buffers of a step, kept for their room.
  std::vector<Pair> nowSpare_;
  std::vector<std::pair<size_t, size_t>> rangesSpare_;
  StepEvents eventsSpare_;
  std::array<uint32_t, 32> ignore_{};
  Vector2 gravity_{0, -9.81f};
  bool structureDirty_ = false;
  bool attachmentsDirty_ = false;
  bool layersDirty_ = false;
  bool anyRemoved_ = false;              // a record waits to be swept
  bool pendingResolve_ = false;          // a new collider waits to find its rigidbody
  uint64_t parentsSeen_ = ~uint64_t{0};  // Transform::parentChangeCount() at the last full resolve
  // Transform::changeCount() when every transform last agreed with its body (or own static body).
  uint64_t transformsSeen_ = ~uint64_t{0};
  bool warnedBadPose_ = false;
};

}  // namespace wr::detail
