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
#include "platform/engine/PhysicsCore.h"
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
// The rotation about z of a 3D rotation, in radians (its x axis projected on the x/y plane).
inline float AngleOf(const Quaternion& q) {
  const Vector3 x = q * Vector3{1, 0, 0};
  return std::atan2(x.y, x.x);
}

struct Body2D;
struct Collider2DRec;

enum class Shape2DKind : uint8_t { None, Circle, Box, Polygon };

// Everything about a collider that its fixtures are built from.
struct Collider2DSig : ColliderSigBase {
  Shape2DKind kind = Shape2DKind::None;
  Vector2 dims{0, 0};    // circle: (radius); box: full size; world units
  Vector2 scale{1, 1};   // polygon: the lossy scale's x and y
  Vector2 offset{0, 0};  // scaled
  Vector2 relPos{0, 0};  // its object's pose in its rigidbody's frame (colliders on child objects)
  float relAngle = 0;    // radians
  uint32_t revision = 0;
  bool operator==(const Collider2DSig&) const = default;
};

struct Body2DSig : BodySigBase {
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  float gravityScale = 0;
  bool simulated = true;
  bool operator==(const Body2DSig&) const = default;
};

struct Body2D : BodyRecordBase<Rigidbody2D> {
  b2Body* body = nullptr;
  Body2DSig sig;
  bool massDirty = true;
  bool valuesMarked = false;  // a field of the component changed: compare its values before the next step
  bool moveQueued = false;    // a Move* waits for the next step
  int depth = 0;              // rigidbodies above this one; parents write their poses first
  size_t orderIndex = 0;      // its place in the world's depth order
  Vector3 lastPos{0, 0, 0};
  Quaternion lastRot{1, 0, 0, 0};
  // Taken before each step the body is awake in (the step's number in `preStepAt`); a body asleep before a
  // step had no velocity, and stays where the last step it took part in left it (`preStepPosition`).
  b2Vec2 preStepVelocity{0, 0};
  b2Vec2 preStepPosition{0, 0};
  uint64_t preStepAt = 0;
  std::optional<Vector2> movePosition;
  std::optional<float> moveRotation;  // degrees
  // A Move* in progress: the velocity to give back after the step, and the target.
  bool moving = false;
  b2Vec2 keptVelocity{0, 0};
  float keptSpin = 0;
  b2Vec2 moveTarget{0, 0};
  float moveTargetAngle = 0;
  // Written by game code after step number `writtenAt` began; applied again after a body type change in
  // the step that follows.
  std::optional<b2Vec2> writtenVelocity;
  std::optional<float> writtenSpin;  // radians per second
  uint64_t writtenAt = 0;
  // Before a write by game code: what was written before an earlier step no longer counts.
  void Writing(uint64_t step) {
    if (writtenAt == step) return;
    writtenAt = step;
    writtenVelocity.reset();
    writtenSpin.reset();
  }
  b2Vec2 pendingForce{0, 0};  // forces added before the b2Body existed
};

// `body` null: static (on ownBody); `dirty`: rebuild its fixtures.
struct Collider2DRec : ColliderRecordBase<Collider2D, Body2D> {
  Shape2DKind kind = Shape2DKind::None;  // of the component's class, found once when it joins
  Collider2DSig sig;
  // When `sig` was made: its object's local scale, and whether its rigidbody (if any) is on its own object.
  // For a root object with such a rigidbody, those two and the layer are all `sig` takes from outside the
  // component, whose own fields report their changes.
  Vector3 scaleSeen{1, 1, 1};
  bool ownObjectBody = false;
  bool valuesMarked = false;  // a field of the component changed: compare its signature before the next step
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

class World2D : WorldRecords<Collider2DRec, Body2D> {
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
  // A field of the component was given a new value (TrackedField).
  void ValuesChanged(Body2D& b);
  void ValuesChanged(Collider2DRec& c);
  void QueueMove(Body2D& b);
  // The number of the step last begun.
  uint64_t stepNumber() const { return step_; }
  // Game code called into a body (a velocity, a force, a wake-up, a move, a field): it may be awake now.
  void Disturb() { quiet_ = false; }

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
  // The Box2D world after pending changes are applied: benchmarks copy its bodies into a bare world.
  b2World& raw() {
    Sync(false);
    return *world_;
  }

  bool Ignored(int a, int b) const { return layers_.Ignored(a, b); }

 private:
  struct Touch {
    uint64_t ka, kb;
    Collider2DRec* a;
    Collider2DRec* b;
    b2Contact* contact;
    int order;     // its place in Box2D's contact list: touches of one pair keep that order
    bool swapped;  // the contact's fixture A belongs to b
    bool trigger;  // either side is a trigger
  };
  using Event = ContactEvent<Collider2D, Vector2, ContactPoint2D>;
  using EventList = ContactEventList<Event, Collider2D, Vector2>;
  using StepEvents = ContactStepEvents<EventList>;

  Collider2DSig SigOf(const Collider2DRec& c) const;
  Body2DSig SigOf(const Body2D& b) const;
  void Sweep();
  void CreateBodies();
  // Compares the values of the components that reported a change, and of every collider when a transform
  // or a layer changed since the last comparison; true: something changed.
  bool PollValues(bool everyCollider);
  void RebuildOrder();
  void StartMove(Body2D& b, float dt);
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
  bool WriteBack();  // true: a body is awake
  void CollectContacts(StepEvents& events);
  struct Contacts;                // the contact description for DispatchContacts
  bool fixturesChanged_ = false;  // during this step: a fixture was made, rebuilt or refiltered
  int lastContactCount_ = -1;

  std::unique_ptr<b2World> world_;
  std::unique_ptr<b2ContactFilter> filter_;
  // Every built body, parents before children: the walks before and after a step. `active`: the body
  // took part in the step (it was awake, or a Move* placed it).
  struct Live {
    b2Body* body;
    Body2D* rec;
    bool active;
  };
  std::vector<Live> order_;
  bool orderDirty_ = false;
  std::vector<Body2D*> markedBodies_;
  std::vector<Collider2DRec*> markedColliders_;
  std::vector<Body2D*> moves_;
  uint64_t step_ = 0;
  // No body was awake after the last step and nothing has touched one since: the next step cannot move or
  // wake any, and the walks before and after it are skipped.
  bool quiet_ = false;
  std::vector<Touch> touches_;  // of the pairs that begin in this step
  StepEvents eventsSpare_;      // kept for its room
  Vector2 gravity_{0, -9.81f};
  // Transform::changeCount() and GameObject::layerChangeCount() when every collider's signature was last
  // known to agree with its transforms and layer.
  uint64_t signaturesSeen_ = ~uint64_t{0};
  uint64_t layersSeen_ = ~uint64_t{0};
};

}  // namespace wr::detail
