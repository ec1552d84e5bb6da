#pragma once
// Internals of the 3D simulation: the Bullet world and the records that tie components to Bullet objects.
// Only the physics3d sources include this header, and with it Bullet.
//
// Mapping: a Rigidbody is one btRigidBody whose shape holds its solid colliders (the shape itself for one
// collider without offset, else a compound). Every other collider has an object of its own: a static
// object when it has no rigidbody, and for a trigger a no-response object that follows its rigidbody's
// pose. Records are built lazily in Sync (before a step or a query) and freed there too, so that component
// callbacks and contact handlers never change Bullet state while the step or a walk over records runs.
#include <btBulletDynamicsCommon.h>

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
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Collision.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"

namespace wr::detail {

inline btVector3 ToBt(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline Vector3 ToWr(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion ToWr(const btQuaternion& q) {
  return Quaternion(q.w(), q.x(), q.y(), q.z());
}
// 1 on the axes that Rigidbody::constraints leaves free, 0 on frozen ones.
inline btVector3 LinearFactor(int c) {
  return btVector3(c & RigidbodyConstraints::FreezePositionX ? 0 : 1,
                   c & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                   c & RigidbodyConstraints::FreezePositionZ ? 0 : 1);
}
inline btVector3 AngularFactor(int c) {
  return btVector3(c & RigidbodyConstraints::FreezeRotationX ? 0 : 1,
                   c & RigidbodyConstraints::FreezeRotationY ? 0 : 1,
                   c & RigidbodyConstraints::FreezeRotationZ ? 0 : 1);
}

struct Body3D;
struct Collider3D;

enum class Motion : uint8_t { Static, Kinematic, Dynamic };

// What the pair filter and the contact walk know about one Bullet object (its user pointer).
struct FilterInfo {
  Body3D* body = nullptr;          // the object is this body's btRigidBody
  Collider3D* collider = nullptr;  // the object is this collider's own object, or a body of this one shape
  uint64_t serial = 0;             // that collider's
  Body3D* owner = nullptr;         // the rigidbody the object moves with; null when static
  int layer = 0;
  bool trigger = false;
  bool collides = true;  // false for a body without solid colliders: it takes part in no pair
  Motion motion = Motion::Static;
};

// Everything about a collider that its Bullet shape is built from, in world units.
struct ColliderSig : ColliderSigBase {
  ShapeDesc3D::Kind kind = ShapeDesc3D::Kind::Box;
  Vector3 dims{0, 0, 0};  // box: full size; sphere: (radius); capsule: (radius, cylinder length)
  int axis = 1;
  Vector3 center{0, 0, 0};  // scaled offset in its object's space
  Vector3 relPos{0, 0, 0};  // its object's pose in its rigidbody's frame (colliders on child objects)
  Quaternion relRot{1, 0, 0, 0};
  bool operator==(const ColliderSig&) const = default;
};

struct BodySig : BodySigBase {
  bool useGravity = false, isKinematic = false;
  uint32_t gravityRevision = 0;
  bool operator==(const BodySig&) const = default;
};

// `dirty`: rebuild its own object (or its body's shape).
struct Collider3D : ColliderRecordBase<Collider, Body3D> {
  Transform* transform = nullptr;  // the component's, kept at hand for the step
  ColliderSig sig;
  // Own object: a static collider, or a trigger.
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  FilterInfo filter;
  Vector3 lastPos{0, 0, 0};  // the transform's pose when last pushed
  uint64_t poseSeen = 0;     // its Transform::lastChangeUpTheChain() then
  Quaternion lastRot{1, 0, 0, 0};
};

struct Body3D : BodyRecordBase<Rigidbody> {
  Transform* transform = nullptr;  // the component's, kept at hand for the step
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::vector<Collider3D*> solids;    // compound child i is solids[i]
  std::vector<Collider3D*> triggers;  // triggers that follow this body
  bool compound = false;
  int depth = 0;  // rigidbodies above this one in the hierarchy; parents write their poses first
  BodySig sig;
  bool dirty = true;
  FilterInfo filter;
  Vector3 lastPos{0, 0, 0};  // the transform's pose when last written or pushed
  uint64_t poseSeen = 0;     // its Transform::lastChangeUpTheChain() then
  Quaternion lastRot{1, 0, 0, 0};
  Vector3 preStepVelocity{0, 0, 0};
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  bool moved = false;             // a Move* ran in this step
  bool turned = false;            // a MoveRotation ran in this step
  Vector3 pendingForce{0, 0, 0};  // forces added before the Bullet body existed
};

class World3D : WorldRecords<Collider3D, Body3D> {
 public:
  // A collider's or rigidbody's editor value was given a new value (their TrackedFields).
  static void ValueWritten() { ++valueWrites_; }
  World3D();
  ~World3D();
  World3D(const World3D&) = delete;
  World3D& operator=(const World3D&) = delete;

  // Registration, from the components' OnEnable / OnDisable.
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);
  void Add(Collider& c);
  void Remove(Collider& c);

  void Step(float dt);
  // Applies registrations; with `full`, also picks up changed component values and moved transforms.
  void Sync(bool full);
  void SyncTransforms();

  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
               int layerMask, QueryTriggerInteraction triggers);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  Vector3 gravity() const { return gravity_; }
  void set_gravity(const Vector3& g);

  int objectCount() {
    Sync(false);
    return world_->getNumCollisionObjects();
  }
  int contactPairCount() const { return static_cast<int>(pairs_.size()); }

  bool ShouldPair(const FilterInfo& a, const FilterInfo& b) const;
  // A Bullet proxy's filter group and mask for an object of this layer (see PairFilter).
  static int LayerGroup(int layer) { return static_cast<int>(1u << layer); }
  int LayerMask(int layer) const { return static_cast<int>(~layers_.row(layer)); }
  // Which collider of object `f` a contact or ray hit on child `index` belongs to.
  static Collider3D* ColliderOf(const FilterInfo& f, int index);

 private:
  struct Touch {
    uint64_t ka, kb;
    Collider3D* a;
    Collider3D* b;
    const btPersistentManifold* manifold;
    int order;     // the manifold's place in Bullet's list: touches of one pair keep that order
    bool swapped;  // the manifold's first object is b
    bool trigger;  // either side is a trigger
  };
  using Event = ContactEvent<Collider, Vector3, ContactPoint>;
  using EventList = ContactEventList<Event, Collider, Vector3>;
  using StepEvents = ContactStepEvents<EventList>;

  ColliderSig SigOf(const Collider3D& c) const;
  BodySig SigOf(const Body3D& b) const;
  void Sweep();
  void PollValues();
  void Rebuild();
  void BuildBody(Body3D& b);
  void ApplyBodyValues(Body3D& b, const BodySig& s);
  void BuildOwn(Collider3D& c);
  void RemoveOwn(Collider3D& c);
  void WakeTouching(const btCollisionObject& object);
  void RefreshFilters();
  void WriteBack();
  void CollectContacts(StepEvents& events);
  struct Contacts;  // the contact description for DispatchContacts
  struct Side {
    Collider3D* c;
    uint64_t serial;
    bool trigger;
  };
  static bool SideOf(const FilterInfo& f, int index, Side& side);

  // Bullet, in construction order (destroyed in reverse).
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;  // outlive the dispatcher
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  // Buffers of a step, kept for their room.
  StepEvents eventsSpare_;
  std::vector<Touch> touches_;  // of the pairs that begin in this step
  Vector3 gravity_{0, -9.81f, 0};
  uint32_t gravityRevision_ = 0;
  static inline uint64_t valueWrites_ = 0;  // new values given to any collider's or rigidbody's fields
  // What the last PollValues saw: the counts of value, scale, parent and layer writes and the gravity,
  // and the count of pose writes.
  std::array<uint64_t, 5> valuesPolled_{};
  uint64_t posesPolled_ = 0;
  // The colliders on a child object of their rigidbody's, whose pose in the body's frame can move with
  // any transform write; made again after a structure change.
  std::vector<Collider3D*> childColliders_;
  bool childCollidersDirty_ = true;
};

}  // namespace wr::detail
