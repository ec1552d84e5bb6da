// The 3D simulation over Bullet: registration, the sync before each step, the step, contacts and queries.
#include "platform/physics3d/PhysicsWorld3D.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <tuple>

#include "platform/base/Log.h"
#include "platform/engine/ContactReceivers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics3d/PhysicsWorld3D_local.h"

namespace wr {

PhysicsWorld3D::PhysicsWorld3D() : impl_(std::make_unique<detail::World3D>()) {}
PhysicsWorld3D::~PhysicsWorld3D() = default;

PhysicsWorld3D& PhysicsWorld3D::Get() {
  return Engine::Current()->GetOrCreateSystem<PhysicsWorld3D>(kSystemOrder);
}

void PhysicsWorld3D::OnPhysicsStep(float dt) {
  impl_->Step(dt);
}
int PhysicsWorld3D::objectCount() {
  return impl_->objectCount();
}
int PhysicsWorld3D::contactPairCount() const {
  return impl_->contactPairCount();
}

namespace detail {

namespace {

constexpr float kContactOffset = 0.01f;  // metres: shapes this close count as touching
constexpr float kMinExtent = 1e-4f;
constexpr float kMinMass = 1e-4f;
constexpr float kMaxRayLength = 1e5f;
constexpr float kSleepLinear = 0.05f;   // m/s; a body slower than this for 2 s may fall asleep
constexpr float kSleepAngular = 0.05f;  // rad/s
constexpr float kBroadphasePrediction = 4;

btTransform Pose(const Vector3& p, const Quaternion& q) {
  return btTransform(ToBt(q), ToBt(p));
}

// Bullet scales the speed by (1 - d)^dt each step; our drag scales it by 1 / (1 + drag × dt).
btScalar DampingFor(float drag) {
  if (!(drag > 0)) return 0;
  const double dt = Engine::kFixedDeltaTime;
  return static_cast<btScalar>(std::clamp(1.0 - std::pow(1.0 / (1.0 + drag * dt), 1.0 / dt), 0.0, 1.0));
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderSig& s) {
  switch (s.kind) {
    case ShapeDesc3D::Kind::Box: {
      btVector3 half(std::max(s.dims.x * 0.5f, kMinExtent), std::max(s.dims.y * 0.5f, kMinExtent),
                     std::max(s.dims.z * 0.5f, kMinExtent));
      auto box = std::make_unique<btBoxShape>(half);
      // Bullet keeps the margin inside the box; it must stay well below the smallest half extent.
      box->setMargin(std::min<btScalar>(0.04f, half[half.minAxis()] * 0.2f));
      return box;
    }
    case ShapeDesc3D::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(s.dims.x, kMinExtent));
    case ShapeDesc3D::Kind::Capsule: {
      btScalar r = std::max(s.dims.x, kMinExtent);
      btScalar length = std::max(s.dims.y, 0.0f);
      if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, length);
      if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, length);
      return std::make_unique<btCapsuleShape>(r, length);
    }
  }
  return std::make_unique<btEmptyShape>();
}

// A shape's pose within its rigidbody's frame.
btTransform ChildPose(const ColliderSig& s) {
  return Pose(s.relPos + s.relRot * s.center, s.relRot);
}
// An own object's pose in the world: its transform's pose moved by the centre offset.
btTransform OwnPose(const Vector3& pos, const Quaternion& rot, const ColliderSig& s) {
  return Pose(pos + rot * s.center, rot);
}

// Whether a point in the shape's frame lies strictly inside it.
bool InsideShape(const btCollisionShape& shape, const btVector3& p) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return std::fabs(p.x()) < h.x() && std::fabs(p.y()) < h.y() && std::fabs(p.z()) < h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
      return p.length2() < r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& c = static_cast<const btCapsuleShape&>(shape);
      int up = c.getUpAxis();
      btVector3 onAxis(0, 0, 0);
      onAxis[up] = std::clamp(p[up], -c.getHalfHeight(), c.getHalfHeight());
      return (p - onAxis).length2() < c.getRadius() * c.getRadius();
    }
    default:
      return false;
  }
}

btScalar MaxRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}

class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const World3D& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // The proxies carry their layer as the group and the layers it meets as the mask: most candidates
    // (parts of one snake, whose layer ignores itself) end here, before the records are read.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
    const auto* f0 =
        static_cast<const FilterInfo*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
    const auto* f1 =
        static_cast<const FilterInfo*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
    return f0 && f1 && world_.ShouldPair(*f0, *f1);
  }

 private:
  const World3D& world_;
};

// A body that does not spin keeps its rotation through a step (see DynamicsWorld).
bool Spins(const btRigidBody& body) {
  return !body.getAngularVelocity().isZero();
}

// Bullet's world without its continuous-collision pass: no body here has a motion threshold for it, yet
// Bullet would still predict every moving body's next pose to find that out.

class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }

  // A body that does not spin keeps its rotation: its next pose is its basis with the origin moved by
  // its velocity. Bullet would turn the basis into a quaternion and back for it twice a step, which for
  // a long snake (whose parts cannot turn) is a tenth of the step and only rounds the same rotation
  // again. A spinning body goes through Bullet's own integration.
  static void MoveOnly(const btRigidBody& body, btScalar dt, btTransform& out) {
    const btTransform& now = body.getWorldTransform();
    out.setBasis(now.getBasis());
    out.setOrigin(now.getOrigin() + body.getLinearVelocity() * dt);
  }

  void predictUnconstraintMotion(btScalar dt) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->isStaticOrKinematicObject()) continue;
      // Damping scales the velocities by powers of (1 - damping): with no linear damping and no spin
      // (every snake part) that is a product by one and one of zero, skipped for two powf a body.
      if (body->getLinearDamping() != 0 || !body->getAngularVelocity().isZero())
        body->applyDamping(dt);  // velocities are integrated by the solver
      if (Spins(*body))
        body->predictIntegratedTransform(dt, body->getInterpolationWorldTransform());
      else
        MoveOnly(*body, dt, body->getInterpolationWorldTransform());
    }
  }

  // A spinning body, or one that sweeps continuously (a CCD threshold), takes Bullet's own path; the
  // others move to their predicted pose. (Bullet's speculative restitution is not applied here: this
  // world makes no predictive contacts for it to act on.)
  void integrateTransforms(btScalar dt) override {
    btTransform next;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (Spins(*body) || body->getCcdSquareMotionThreshold() != 0) {
        integrateTransformsInternal(&body, 1, dt);
        continue;
      }
      body->setHitFraction(1);
      if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
      MoveOnly(*body, dt, next);
      // Bullet's proceedToTransform, without working out the world inertia tensor again: the basis is
      // the one it was worked out for.
      body->setInterpolationWorldTransform(next);
      body->setInterpolationLinearVelocity(body->getLinearVelocity());
      body->setInterpolationAngularVelocity(body->getAngularVelocity());
      body->setWorldTransform(next);
    }
  }
};

// The closest hit that passes the layer mask and the trigger rule, skipping colliders around the origin.
class RayCallback final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayCallback(const btVector3& from, const btVector3& to, uint32_t mask, bool hitTriggers)
      : ClosestRayResultCallback(from, to), mask_(mask), hitTriggers_(hitTriggers) {}
  // Every object is a candidate: the proxies' groups and masks are the pair rule between layers, not a
  // rule for rays (the ray's own layer mask is tested below).
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const auto* f = static_cast<const FilterInfo*>(r.m_collisionObject->getUserPointer());
    if (!f) return m_closestHitFraction;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider3D* c = World3D::ColliderOf(*f, child);
    if (!c || !c->component) return m_closestHitFraction;
    if (!((mask_ >> c->sig.layer) & 1u)) return m_closestHitFraction;
    if (c->sig.trigger && !hitTriggers_) return m_closestHitFraction;
    btTransform pose = r.m_collisionObject->getWorldTransform();
    const btCollisionShape* shape = r.m_collisionObject->getCollisionShape();
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      if (child < 0 || child >= compound->getNumChildShapes()) return m_closestHitFraction;
      pose = pose * compound->getChildTransform(child);
      shape = compound->getChildShape(child);
    }
    if (InsideShape(*shape, pose.invXform(m_rayFromWorld))) return m_closestHitFraction;
    hitCollider = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  Collider3D* hitCollider = nullptr;

 private:
  uint32_t mask_;
  bool hitTriggers_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// World and registration
// ---------------------------------------------------------------------------------------------

World3D::World3D() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  // Spheres meet boxes (a snake part on the track, a ball on a wall) through Bullet's exact sphere-box
  // test instead of its general convex one: the same contact, at under half the cost of the step.
  sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_->m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
  auto broadphase = std::make_unique<btDbvtBroadphase>();
  // A moving proxy's box reaches ahead of it by its half size times this, so that a body running at
  // game speeds (a snake part moves 0.2 m a step) updates its broadphase leaf every few steps instead
  // of every step (about one in eight). Only the candidate pairs change; contacts come from the narrow
  // phase as before.
  broadphase->m_prediction = kBroadphasePrediction;
  broadphase_ = std::move(broadphase);
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ =
      std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(ToBt(gravity_));
  // Active objects get new bounds in every step; static ones are updated when game code moves them.
  world_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<PairFilter>(*this);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Bounciness combines to the larger side (Bullet multiplies, so a surface of bounciness 0 would absorb
  // every bounce). A process-wide Bullet setting; this library is its only user.
  gCalculateCombinedRestitutionCallback = &MaxRestitution;
}

World3D::~World3D() {
  for (auto& c : colliders_)
    if (c->object) world_->removeCollisionObject(c->object.get());
  for (auto& b : bodies_)
    if (b->body) world_->removeRigidBody(b->body.get());
  ReleaseComponents();
  colliders_.clear();
  bodies_.clear();
  world_.reset();
}

void World3D::Add(Rigidbody& rb) {
  if (Body3D* rec = AddBody(rb)) {
    rec->transform = rb.transform();
    rb.built_ = nullptr;  // built in the next sync
  }
}

void World3D::Remove(Rigidbody& rb) {
  Body3D* b = RemoveBody(rb);
  rb.built_ = nullptr;
  if (!b || !b->body) return;
  rb.velocity_ = ToWr(b->body->getLinearVelocity());
  rb.angularVelocity_ = ToWr(b->body->getAngularVelocity());
}

void World3D::Add(Collider& c) {
  if (Collider3D* rec = AddCollider(c)) rec->transform = c.transform();
}

void World3D::Remove(Collider& c) {
  RemoveCollider(c);
}

// ---------------------------------------------------------------------------------------------
// Sync: what changed since the last step reaches Bullet
// ---------------------------------------------------------------------------------------------

void World3D::Sync(bool full) {
  if (!full && !structureDirty_ && !layersDirty_) return;
  if (structureDirty_) childCollidersDirty_ = true;
  structureDirty_ = false;
  Sweep();
  const bool walked = ResolveBodies([](Collider3D& c, Body3D* from) {
    if (from) from->dirty = true;
    if (c.body) c.body->dirty = true;
  });
  if (walked) childCollidersDirty_ = true;
  if (full) PollValues();
  Rebuild();
  if (layersDirty_) RefreshFilters();
}

void World3D::Sweep() {
  SweepLeft(
      [this](Collider3D& c) {
        RemoveOwn(c);
        if (c.body && c.body->component) c.body->dirty = true;
      },
      [this](Body3D& b) {
        if (!b.body) return;
        WakeTouching(*b.body);
        world_->removeRigidBody(b.body.get());
      },
      [](Collider3D&) {});
}

ColliderSig World3D::SigOf(const Collider3D& rec) const {
  const Collider& c = *rec.component;
  const Transform* t = c.transform();
  const Vector3 lossy = t->lossyScale();
  const Vector3 s = glm::abs(lossy);
  const ShapeDesc3D desc = c.shapeDesc();
  ColliderSig sig;
  sig.kind = desc.kind;
  switch (desc.kind) {
    case ShapeDesc3D::Kind::Box:
      sig.dims = glm::abs(desc.dims) * s;
      break;
    case ShapeDesc3D::Kind::Sphere:
      sig.dims.x = std::fabs(desc.dims.x) * std::max({s.x, s.y, s.z});
      break;
    case ShapeDesc3D::Kind::Capsule: {
      const int axis = std::clamp(desc.axis, 0, 2);
      const float across = axis == 0   ? std::max(s.y, s.z)
                           : axis == 1 ? std::max(s.x, s.z)
                                       : std::max(s.x, s.y);
      const float r = std::fabs(desc.dims.x) * across;
      sig.dims = {r, std::max(0.0f, std::fabs(desc.dims.y) * s[axis] - 2 * r), 0};
      sig.axis = axis;
      break;
    }
  }
  sig.center = c.center.get() * lossy;
  FillSigBase(rec, sig, sig.relPos, sig.relRot);
  return sig;
}

BodySig World3D::SigOf(const Body3D& b) const {
  const Rigidbody& r = *b.component;
  BodySig s;
  FillSigBase(r, s);
  s.useGravity = r.useGravity;
  s.isKinematic = r.isKinematic;
  s.gravityRevision = gravityRevision_;
  return s;
}

void World3D::PollValues() {
  // Editor values, scales, parents and layers are counted where they are written: without a write since
  // the last poll only the poses of colliders on a rigidbody's child objects can have moved their shape.
  const std::array<uint64_t, 5> counts{valueWrites_, Transform::scaleChangeCount(),
                                       Transform::parentChangeCount(), GameObject::layerChangeCount(),
                                       gravityRevision_};
  const bool valuesMoved = counts != valuesPolled_;
  valuesPolled_ = counts;
  if (!valuesMoved) {
    if (Transform::changeCount() == posesPolled_) return;
    posesPolled_ = Transform::changeCount();
    if (childCollidersDirty_) {
      childCollidersDirty_ = false;
      childColliders_.clear();
      for (auto& c : colliders_)
        if (c->body && c->body->transform != c->transform) childColliders_.push_back(c.get());
    }
    for (Collider3D* c : childColliders_) {
      WR_ASSERT(c->component && c->body && c->body->component && "the list is made after the sweep");
      if (SigOf(*c) == c->sig) continue;
      c->dirty = true;
      c->body->dirty = true;
    }
    return;
  }
  posesPolled_ = Transform::changeCount();
  for (auto& c : colliders_) {
    if (SigOf(*c) == c->sig) continue;
    c->dirty = true;
    if (c->body) c->body->dirty = true;
  }
  for (auto& b : bodies_) {
    if (b->dirty || !b->body) continue;
    BodySig s = SigOf(*b);
    if (s == b->sig) continue;
    if (s.isKinematic != b->sig.isKinematic)
      b->dirty = true;
    else
      ApplyBodyValues(*b, s);
  }
}

void World3D::Rebuild() {
  bool anyBody = false;
  for (auto& b : bodies_) {
    if (!b->dirty) continue;
    anyBody = true;
    b->solids.clear();
    b->triggers.clear();
  }
  if (anyBody) {
    for (auto& c : colliders_) {
      WR_ASSERT(c->component && "a removed collider is swept before a rebuild");
      if (c->body && c->body->dirty)
        (c->component->isTrigger ? c->body->triggers : c->body->solids).push_back(c.get());
    }
    for (auto& b : bodies_) {
      if (!b->dirty) continue;
      std::sort(b->solids.begin(), b->solids.end(),
                [](const Collider3D* x, const Collider3D* y) { return x->serial < y->serial; });
      BuildBody(*b);
      for (Collider3D* t : b->triggers) t->dirty = true;  // they carry the body's motion in their filter
    }
  }
  for (auto& c : colliders_) {
    if (!c->dirty) continue;
    c->dirty = false;
    WR_ASSERT(!c->body || (c->body->component && c->body->body && "a collider's rigidbody is built first"));
    if (c->component->isTrigger || !c->body)
      BuildOwn(*c);
    else
      RemoveOwn(*c);  // a part of its body's shape now
  }
}

void World3D::BuildBody(Body3D& b) {
  WR_ASSERT(b.component && "a rigidbody that left the world is not built");
  Rigidbody& rc = *b.component;
  Vector3 velocity = rc.velocity_, spin = rc.angularVelocity_;
  if (b.body) {
    velocity = ToWr(b.body->getLinearVelocity());
    spin = ToWr(b.body->getAngularVelocity());
    WakeTouching(*b.body);
    world_->removeRigidBody(b.body.get());
  }
  rc.built_ = nullptr;
  b.body.reset();
  b.shape.reset();
  b.childShapes.clear();
  b.dirty = false;

  // Shape: the only collider's own shape when it sits at the body's origin, else a compound.
  for (Collider3D* c : b.solids) c->sig = SigOf(*c);
  const bool single = b.solids.size() == 1 && b.solids[0]->sig.center == Vector3{0, 0, 0} &&
                      b.solids[0]->sig.relPos == Vector3{0, 0, 0} &&
                      b.solids[0]->sig.relRot == Quaternion{1, 0, 0, 0};
  b.compound = false;
  if (b.solids.empty()) {
    b.shape = std::make_unique<btEmptyShape>();
  } else if (single) {
    b.shape = MakeShape(b.solids[0]->sig);
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    for (Collider3D* c : b.solids) {
      b.childShapes.push_back(MakeShape(c->sig));
      compound->addChildShape(ChildPose(c->sig), b.childShapes.back().get());
    }
    WR_ASSERT(compound->getNumChildShapes() == static_cast<int>(b.solids.size()));
    b.shape = std::move(compound);
    b.compound = true;
  }

  const BodySig s = SigOf(b);
  Transform* t = rc.transform();
  const Vector3 pos = t->position();
  const Quaternion rot = t->rotation();
  const float mass = s.isKinematic ? 0 : (s.mass >= kMinMass ? s.mass : kMinMass);
  btVector3 inertia(0, 0, 0);
  if (mass > 0 && !b.solids.empty()) b.shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
  info.m_startWorldTransform = Finite(pos) && Finite(rot) ? Pose(pos, rot) : btTransform::getIdentity();
  info.m_linearSleepingThreshold = kSleepLinear;
  info.m_angularSleepingThreshold = kSleepAngular;
  if (!b.solids.empty()) {
    info.m_friction = b.solids[0]->sig.friction;
    info.m_restitution = b.solids[0]->sig.bounciness;
  }
  b.body = std::make_unique<btRigidBody>(info);
  btRigidBody& rb = *b.body;
  rc.built_ = &rb;
  rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.sig = s;
  if (s.isKinematic) {
    // Not static: Bullet then keeps it among the moving bodies and derives its velocity from its moves.
    rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
  }

  b.filter = FilterInfo{};
  b.filter.body = &b;
  b.filter.owner = &b;
  b.filter.layer = b.solids.empty() ? rc.gameObject()->layer() : b.solids[0]->sig.layer;
  b.filter.collides = !b.solids.empty();
  if (!b.compound && !b.solids.empty()) {  // its one shape
    b.filter.collider = b.solids[0];
    b.filter.serial = b.solids[0]->serial;
  }
  b.filter.motion = s.isKinematic ? Motion::Kinematic : Motion::Dynamic;
  rb.setUserPointer(&b.filter);
  if (!s.isKinematic) ApplyBodyValues(b, s);
  world_->addRigidBody(&rb, LayerGroup(b.filter.layer), LayerMask(b.filter.layer));

  if (s.isKinematic) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb.setLinearVelocity(ToBt(velocity) * LinearFactor(s.constraints));
    rb.setAngularVelocity(ToBt(spin) * AngularFactor(s.constraints));
    if (b.pendingForce != Vector3{0, 0, 0}) rb.applyCentralForce(ToBt(b.pendingForce));
  }
  b.pendingForce = {0, 0, 0};
  b.lastPos = pos;
  b.lastRot = rot;
  b.poseSeen = t->lastChangeUpTheChain();
  b.depth = DepthOf(t);
}

void World3D::ApplyBodyValues(Body3D& b, const BodySig& s) {
  b.sig = s;
  if (s.isKinematic) return;
  btRigidBody& rb = *b.body;
  const float mass = s.mass >= kMinMass ? s.mass : kMinMass;
  btVector3 inertia(0, 0, 0);
  if (b.filter.collides) b.shape->calculateLocalInertia(mass, inertia);
  rb.setMassProps(mass, inertia);
  rb.updateInertiaTensor();
  rb.setDamping(DampingFor(s.drag), DampingFor(s.angularDrag));
  rb.setGravity(s.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
  rb.setLinearFactor(LinearFactor(s.constraints));
  rb.setAngularFactor(AngularFactor(s.constraints));
  // A body that cannot turn gets no gyroscopic term (Bullet would still solve for it every step).
  if (AngularFactor(s.constraints).isZero())
    rb.setFlags(rb.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  else
    rb.setFlags(rb.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  rb.setLinearVelocity(rb.getLinearVelocity() * LinearFactor(s.constraints));
  rb.setAngularVelocity(rb.getAngularVelocity() * AngularFactor(s.constraints));
  rb.activate(true);
}

void World3D::BuildOwn(Collider3D& c) {
  WR_ASSERT(c.component && (!c.body || c.body->body) && "a trigger follows a built rigidbody");
  RemoveOwn(c);
  c.sig = SigOf(c);
  c.shape = MakeShape(c.sig);
  c.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object;
  o.setCollisionShape(c.shape.get());
  Transform* t = c.component->transform();
  c.lastPos = t->position();
  c.lastRot = t->rotation();
  c.poseSeen = t->lastChangeUpTheChain();
  const btTransform pose = Finite(c.lastPos) && Finite(c.lastRot) ? OwnPose(c.lastPos, c.lastRot, c.sig)
                                                                  : btTransform::getIdentity();
  o.setWorldTransform(pose);
  o.setInterpolationWorldTransform(pose);
  int flags = o.getCollisionFlags();
  if (c.sig.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  o.setCollisionFlags(flags);
  o.setFriction(c.sig.friction);
  o.setRestitution(c.sig.bounciness);

  c.filter = FilterInfo{};
  c.filter.collider = &c;
  c.filter.serial = c.serial;
  c.filter.owner = c.body;
  c.filter.layer = c.sig.layer;
  c.filter.trigger = c.sig.trigger;
  c.filter.motion = c.body ? c.body->filter.motion : Motion::Static;
  o.setUserPointer(&c.filter);
  world_->addCollisionObject(&o, LayerGroup(c.filter.layer), LayerMask(c.filter.layer));
  // A static object never wakes; one that follows a body is always awake, so that its pairs are updated.
  o.forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void World3D::RemoveOwn(Collider3D& c) {
  if (!c.object) return;
  if (!c.sig.trigger) WakeTouching(*c.object);
  world_->removeCollisionObject(c.object.get());
  c.object.reset();
  c.shape.reset();
}

// Bodies resting on an object that goes away must fall (Bullet would leave them asleep in the air).
void World3D::WakeTouching(const btCollisionObject& object) {
  for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    const btCollisionObject* other = nullptr;
    if (m->getBody0() == &object) other = m->getBody1();
    if (m->getBody1() == &object) other = m->getBody0();
    if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
  }
}

void World3D::RefreshFilters() {
  layersDirty_ = false;
  auto remask = [this](btCollisionObject& o, int layer) {
    if (btBroadphaseProxy* proxy = o.getBroadphaseHandle()) proxy->m_collisionFilterMask = LayerMask(layer);
    world_->refreshBroadphaseProxy(&o);
  };
  for (auto& b : bodies_) {
    if (!b->body) continue;
    remask(*b->body, b->filter.layer);
    b->body->activate(true);
  }
  for (auto& c : colliders_)
    if (c->object) remask(*c->object, c->filter.layer);
}

void World3D::SyncTransforms() {
  Sync(false);
  // No transform changed since the poses were last mirrored: nothing to compare.
  const bool anyMoved = Transform::changeCount() != transformsSeen_;
  for (auto& bp : bodies_) {
    Body3D& b = *bp;
    if (!b.body) continue;
    btRigidBody& rb = *b.body;
    // Only a transform changed since its pose was last mirrored can have moved.
    const Transform* t = anyMoved ? b.transform : nullptr;
    if (t) {
      const uint64_t stamp = t->lastChangeUpTheChain();
      if (stamp == b.poseSeen) t = nullptr;
      b.poseSeen = stamp;
    }
    // Game code moved the object: place the body there, keeping its velocity.
    if (t && Moved(*t, b.lastPos, b.lastRot) && Placeable(b.lastPos, b.lastRot, t, "rigidbody")) {
      const btTransform x = Pose(b.lastPos, b.lastRot);
      rb.setCenterOfMassTransform(x);
      rb.setInterpolationWorldTransform(x);
      rb.activate(true);
      world_->updateSingleAabb(&rb);
    }
    if (b.movePosition || b.moveRotation) {
      btTransform x = rb.getWorldTransform();
      if (b.movePosition) x.setOrigin(ToBt(*b.movePosition));
      if (b.moveRotation) x.setRotation(ToBt(*b.moveRotation));
      rb.setCenterOfMassTransform(x);  // a kinematic body keeps its old pose to sweep from
      if (!b.sig.isKinematic) rb.setInterpolationWorldTransform(x);
      rb.activate(true);
      b.turned = b.moveRotation.has_value();
      b.movePosition.reset();
      b.moveRotation.reset();
      b.moved = true;
    }
    b.preStepVelocity = ToWr(rb.getLinearVelocity());
  }
  for (auto& cp : colliders_) {
    Collider3D& c = *cp;
    if (!anyMoved) break;
    if (!c.object) continue;
    Transform* t = c.transform;
    const uint64_t stamp = t->lastChangeUpTheChain();
    if (stamp == c.poseSeen) continue;
    c.poseSeen = stamp;
    if (!Moved(*t, c.lastPos, c.lastRot) || !Placeable(c.lastPos, c.lastRot, nullptr, "collider")) continue;
    const btTransform x = OwnPose(c.lastPos, c.lastRot, c.sig);
    c.object->setWorldTransform(x);
    c.object->setInterpolationWorldTransform(x);
    world_->updateSingleAabb(c.object.get());
  }
  transformsSeen_ = Transform::changeCount();
}

// ---------------------------------------------------------------------------------------------
// The step
// ---------------------------------------------------------------------------------------------

struct World3D::Contacts {
  using Event = World3D::Event;
  using ColliderType = Collider;
  using CollisionType = Collision;
  static void Mirror(ContactPoint& p) {
    p.normal = -p.normal;
    std::swap(p.thisCollider, p.otherCollider);
  }
  static void TriggerEnter(Component& c, Collider* other) { c.OnTriggerEnter(other); }
  static void TriggerExit(Component& c, Collider* other) { c.OnTriggerExit(other); }
  static void CollisionEnter(Component& c, const Collision& collision) { c.OnCollisionEnter(collision); }
  static void CollisionExit(Component& c, const Collision& collision) { c.OnCollisionExit(collision); }
  static constexpr const char* kTriggerEnter = "OnTriggerEnter";
  static constexpr const char* kTriggerExit = "OnTriggerExit";
  static constexpr const char* kCollisionEnter = "OnCollisionEnter";
  static constexpr const char* kCollisionExit = "OnCollisionExit";
};

void World3D::Step(float dt) {
  Sync(true);
  SyncTransforms();
  world_->stepSimulation(dt, 0, dt);  // exactly one step of dt
  WriteBack();
  transformsSeen_ = Transform::changeCount();  // the poses just written agree with the bodies
  ReportContacts<Contacts>(eventsSpare_, [this](StepEvents& events) { CollectContacts(events); });
}

void World3D::WriteBack() {
  // Rigidbodies above others first, so that a child's world pose is set after its parent moved: the
  // first pass writes the top ones and finds how deep the others go.
  int maxDepth = 0;
  for (int depth = 0; depth <= maxDepth; ++depth) {
    for (auto& bp : bodies_) {
      Body3D& b = *bp;
      if (depth == 0) maxDepth = std::max(maxDepth, b.depth);
      if (b.depth != depth || !b.component || !b.body) continue;
      WR_ASSERT(b.transform == b.component->transform());
      const bool write = b.sig.isKinematic ? b.moved : b.body->isActive();
      // A dynamic body that did not spin kept its rotation in the step (see DynamicsWorld): its
      // transform keeps the rotation it has, unless MoveRotation turned it.
      const bool turns = b.sig.isKinematic || b.turned || Spins(*b.body);
      b.moved = b.turned = false;
      if (!write) continue;
      const btTransform& x = b.body->getWorldTransform();
      Transform* t = b.transform;
      if (turns) {
        t->SetPositionAndRotation(ToWr(x.getOrigin()), ToWr(x.getRotation()));
        b.lastRot = t->rotation();
      } else {
        t->set_position(ToWr(x.getOrigin()));
      }
      b.lastPos = t->position();
      b.poseSeen = t->lastChangeUpTheChain();
    }
  }
}

Collider3D* World3D::ColliderOf(const FilterInfo& f, int index) {
  if (f.collider) return f.collider;
  if (!f.body) return nullptr;
  const auto& solids = f.body->solids;
  if (!f.body->compound) return solids.empty() ? nullptr : solids[0];
  WR_ASSERT(index >= 0 && static_cast<size_t>(index) < solids.size() &&
            "a compound child without its collider");
  return index >= 0 && static_cast<size_t>(index) < solids.size() ? solids[static_cast<size_t>(index)]
                                                                  : nullptr;
}

bool World3D::ShouldPair(const FilterInfo& a, const FilterInfo& b) const {
  if (!a.collides || !b.collides) return false;
  if (a.owner && a.owner == b.owner) return false;  // parts of one rigidbody
  if (layers_.Ignored(a.layer, b.layer)) return false;
  if (a.trigger || b.trigger) return a.owner || b.owner;
  return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

// One side of a touching manifold, read from the Bullet object's filter info where it names its collider
// (own objects and bodies of one shape), so that the collider's record is not read for most contacts.
// Records reachable from Bullet's objects are live here: removed ones were swept before the step.
bool World3D::SideOf(const FilterInfo& f, int index, Side& side) {
  if (f.collider) {
    WR_ASSERT(f.collider->component && "a Bullet object outlived its collider's record");
    side = {f.collider, f.serial, f.trigger};
    return true;
  }
  Collider3D* c = ColliderOf(f, index);
  if (!c || !c->component) return false;
  side = {c, c->serial, c->sig.trigger};
  return true;
}

namespace {
// Where a manifold keeps its objects and point count (beside the public companion ids), and its first
// point's distance.
void PrefetchManifold(const btPersistentManifold& m) {
  __builtin_prefetch(&m.m_companionIdA);
  __builtin_prefetch(&m.getContactPoint(0).m_distance1);
}
void PrefetchFilters(const btPersistentManifold& m) {
  __builtin_prefetch(m.getBody0()->getUserPointer());
  __builtin_prefetch(m.getBody1()->getUserPointer());
}
}  // namespace

void World3D::CollectContacts(StepEvents& events) {
  // Touching collider pairs: one manifold per pair of shapes (a compound has one per child). Most pairs
  // touched after the last step too; the touches of pairs that begin now (or whose trigger flag changed,
  // which ends the old pair and begins a new one) are kept for their events.
  pairs_.Start();
  touches_.clear();
  const int n = dispatcher_->getNumManifolds();
  // The walk reads three objects a manifold (the manifold, its objects' filter infos) that the step
  // left scattered: ask for them some manifolds ahead, so that their loads overlap.
  constexpr int kAhead = 8;
  auto manifoldAt = [this](int i) { return dispatcher_->getManifoldByIndexInternal(i); };
  for (int i = 0; i < std::min(n, kAhead); ++i) PrefetchManifold(*manifoldAt(i));
  for (int i = 0; i < n; ++i) {
    if (i + kAhead < n) PrefetchManifold(*manifoldAt(i + kAhead));
    if (i + kAhead / 2 < n) PrefetchFilters(*manifoldAt(i + kAhead / 2));
    const btPersistentManifold* m = manifoldAt(i);
    const btManifoldPoint* touching = nullptr;
    for (int j = 0, np = m->getNumContacts(); j < np && !touching; ++j)
      if (m->getContactPoint(j).getDistance() <= kContactOffset) touching = &m->getContactPoint(j);
    if (!touching) continue;
    const auto* f0 = static_cast<const FilterInfo*>(m->getBody0()->getUserPointer());
    const auto* f1 = static_cast<const FilterInfo*>(m->getBody1()->getUserPointer());
    if (!f0 || !f1) continue;
    Side s0, s1;
    if (!SideOf(*f0, touching->m_index0, s0) || !SideOf(*f1, touching->m_index1, s1) || s0.c == s1.c)
      continue;
    const bool trigger = s0.trigger || s1.trigger;
    const Touch t = s0.serial < s1.serial ? Touch{s0.serial, s1.serial, s0.c, s1.c, m, i, false, trigger}
                                          : Touch{s1.serial, s0.serial, s1.c, s0.c, m, i, true, trigger};
    if (!pairs_.GoingOn(t)) touches_.push_back(t);
  }
  pairs_.Finish(
      touches_, events,
      [](const Collider3D* c) {
        return c->body ? c->body->preStepVelocity : Vector3{0, 0, 0};
      },
      [](Event& e, const Touch* first, const Touch* last) {
        for (const Touch* t = first; t != last; ++t) {
          for (int j = 0, np = t->manifold->getNumContacts(); j < np; ++j) {
            const btManifoldPoint& mp = t->manifold->getContactPoint(j);
            if (mp.getDistance() > kContactOffset) continue;
            // Bullet's normal points from the manifold's second object to its first.
            const Vector3 normal = ToWr(mp.m_normalWorldOnB);
            e.contacts.push_back({ToWr((mp.getPositionWorldOnA() + mp.getPositionWorldOnB()) * 0.5f),
                                  t->swapped ? -normal : normal, mp.getDistance(), t->a->component,
                                  t->b->component});
          }
        }
      });
}

// ---------------------------------------------------------------------------------------------
// Queries and settings
// ---------------------------------------------------------------------------------------------

bool World3D::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
                      int layerMask, QueryTriggerInteraction triggers) {
  Sync(false);
  const float length = glm::length(direction);
  if (!(length > 0) || !Finite(origin) || !Finite(direction) || !(maxDistance > 0)) return false;
  const Vector3 dir = direction / length;
  const float distance = std::min(maxDistance, kMaxRayLength);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
  RayCallback cb(from, to, static_cast<uint32_t>(layerMask), triggers == QueryTriggerInteraction::Collide);
  world_->rayTest(from, to, cb);
  if (!cb.hasHit() || !cb.hitCollider) return false;
  if (hit) {
    Collider* c = cb.hitCollider->component;
    hit->point = ToWr(cb.m_hitPointWorld);
    hit->normal =
        ToWr(cb.m_hitNormalWorld.length2() > 0 ? cb.m_hitNormalWorld.normalized() : cb.m_hitNormalWorld);
    hit->distance = cb.m_closestHitFraction * distance;
    hit->collider = c;
    hit->transform = c->transform();
    hit->rigidbody = c->attachedRigidbody();
  }
  return true;
}

void World3D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (layers_.Set(a, b, ignore, "IgnoreLayerCollision")) layersDirty_ = true;
}

bool World3D::GetIgnoreLayerCollision(int a, int b) const {
  return layers_.Get(a, b);
}

void World3D::set_gravity(const Vector3& g) {
  if (!Finite(g)) return;
  gravity_ = g;
  world_->setGravity(ToBt(g));
  ++gravityRevision_;
}

}  // namespace detail
}  // namespace wr
