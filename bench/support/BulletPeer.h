#pragma once
// Raw Bullet, with nothing of the engine around it: the peer the 3D benchmarks print next to the
// engine's figures. It builds the bodies the engine builds for a static box collider and for a
// velocity-driven sphere with frozen rotation (the snake's parts), with the same margins, friction,
// damping, sleeping thresholds and own gravity.
//
// `engineSetup` sets the world up as the engine's 3D world does (Bullet's exact sphere-box test, a
// broadphase that reaches ahead of moving boxes, no gyroscopic term for bodies that cannot turn, no
// continuous-collision pass); without it every one of these is Bullet's default.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace bench {

class BulletPeer {
 public:
  explicit BulletPeer(bool engineSetup) : world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    if (engineSetup) {
      boxSphere_.m_swapped = true;
      dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
      dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
      broadphase_.m_prediction = 4;
      world_.continuousPass = false;
    }
    engineSetup_ = engineSetup;
    world_.setGravity(kGravity);
    world_.setForceUpdateAllAabbs(false);
  }
  ~BulletPeer() {
    for (auto& b : bodies_) world_.removeRigidBody(b.get());
    for (auto& s : statics_) world_.removeCollisionObject(s.get());
  }
  BulletPeer(const BulletPeer&) = delete;
  BulletPeer& operator=(const BulletPeer&) = delete;

  // A static box collider of the given full size, centred at `pos`, friction 0.6.
  void AddGround(const btVector3& size, const btVector3& pos) {
    auto shape = std::make_unique<btBoxShape>(size * 0.5f);
    shape->setMargin(0.04f);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
    object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    object->setFriction(0.6f);
    world_.addCollisionObject(object.get(), kGround, kParts);
    object->forceActivationState(ISLAND_SLEEPING);
    shapes_.push_back(std::move(shape));
    statics_.push_back(std::move(object));
  }

  // A sphere of mass 1 and friction 0 that cannot turn; it meets the ground only (the parts' layer
  // ignores itself).
  btRigidBody* AddPart(float radius, const btVector3& pos) {
    auto shape = std::make_unique<btSphereShape>(radius);
    btVector3 inertia;
    shape->calculateLocalInertia(1, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), pos);
    info.m_linearSleepingThreshold = 0.05f;
    info.m_angularSleepingThreshold = 0.05f;
    info.m_friction = 0;
    info.m_restitution = 0;
    auto body = std::make_unique<btRigidBody>(info);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The engine's damping for an angular drag of 0.05 per second at steps of 0.02 s.
    const auto angularDamping = static_cast<btScalar>(1.0 - std::pow(1.0 / (1.0 + 0.05 * 0.02), 1.0 / 0.02));
    body->setMassProps(1, inertia);
    body->updateInertiaTensor();
    body->setDamping(0, angularDamping);
    body->setGravity(kGravity);
    body->setLinearFactor({1, 1, 1});
    body->setAngularFactor(0);
    if (engineSetup_) body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    world_.addRigidBody(body.get(), kParts, kGround);
    shapes_.push_back(std::move(shape));
    bodies_.push_back(std::move(body));
    return bodies_.back().get();
  }

  // Places a body the way the engine places one that game code moved.
  void Place(btRigidBody& body, const btTransform& pose) {
    body.setCenterOfMassTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.activate(true);
    world_.updateSingleAabb(&body);
  }

  void Step() { world_.stepSimulation(0.02f, 0, 0.02f); }
  const std::vector<std::unique_ptr<btRigidBody>>& parts() const { return bodies_; }

 private:
  class World final : public btDiscreteDynamicsWorld {
   public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    bool continuousPass = true;

   protected:
    void createPredictiveContacts(btScalar dt) override {
      if (continuousPass)
        btDiscreteDynamicsWorld::createPredictiveContacts(dt);
      else
        releasePredictiveContacts();
    }
  };
  static constexpr int kGround = 1, kParts = 2;
  static inline const btVector3 kGravity{0, -9.81f, 0};

  bool engineSetup_ = false;
  btDefaultCollisionConfiguration config_;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  World world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

}  // namespace bench
