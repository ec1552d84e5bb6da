// The 2D simulation over Box2D: registration, the sync before each step, the step, contacts and queries.
#include "platform/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>

#include "platform/base/Log.h"
#include "platform/engine/ContactReceivers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PhysicsWorld2D_local.h"
#include "platform/physics2d/PolygonCollider2D.h"

namespace wr {

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<detail::World2D>()) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

// The world is made on first use and belongs to the engine current at that moment, so a current
// engine must exist before anything calls this.
PhysicsWorld2D& PhysicsWorld2D::Get() {
  return Engine::Current()->GetOrCreateSystem<PhysicsWorld2D>(kSystemOrder);
}

void PhysicsWorld2D::OnPhysicsStep(float dt) {
  impl_->Step(dt);
}
int PhysicsWorld2D::bodyCount() {
  return impl_->bodyCount();
}
int PhysicsWorld2D::shapeCount() {
  return impl_->shapeCount();
}
int PhysicsWorld2D::contactPairCount() const {
  return impl_->contactPairCount();
}

namespace detail {

namespace {

// Lower limit for circle radii and box half extents, so that a collider scaled to nothing still
// yields a shape Box2D accepts.
constexpr float kMinExtent = b2_linearSlop;
// Box2D asserts when two consecutive chain points are closer than its linear slop; keep a margin.
constexpr float kMinVertexGap = 1.5f * b2_linearSlop;
// Stands in for a zero, negative or NaN mass, since a dynamic body needs a positive one.
constexpr float kMinMass = 1e-4f;
// Raycast's default distance is infinite, but Box2D needs a finite end point; longer rays are cut
// to this length.
constexpr float kMaxRayLength = 1e5f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// The pointer is the one FixtureDefFor stored. It stays good because Sweep destroys a removed
// collider's fixtures before its record is freed.
Collider2DRec* RecOf(b2Fixture* f) {
  return reinterpret_cast<Collider2DRec*>(f->GetUserData().pointer);
}

b2Vec2 Rotate(float angle, const b2Vec2& v) {
  return b2Mul(b2Rot(angle), v);
}

Quaternion RotationAboutZ(float radians) {
  return Quat::AngleAxis(radians * Mathf::Rad2Deg, Vector3{0, 0, 1});
}

// Shoelace sum, positive for counter-clockwise loops: (0,0), (1,0), (1,1) gives 0.5, and the same
// points reversed give -0.5.
float SignedArea(const std::vector<b2Vec2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
  return a * 0.5f;
}

// Even-odd test: counts the edges crossed by a ray going from q towards +x. The comparison of y is
// half open, so a vertex shared by two edges is not counted twice, and a horizontal edge is
// skipped before it could divide by zero.
bool Inside(const b2Vec2& q, const std::vector<b2Vec2>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const b2Vec2 &a = poly[i], &b = poly[j];
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The same loop, possibly starting at another point (outlines are traced from wherever a cut left them).
bool SameLoop(const std::vector<b2Vec2>& a, const std::vector<b2Vec2>& b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  // Lines the loops up on the first point of a, then compares exactly and in the same direction.
  // For a = P,Q,R and b = R,P,Q the offset is 1. Should a point occur twice, a match may be
  // missed, which costs only a rebuild of that fixture.
  const auto start = std::find(b.begin(), b.end(), a[0]);
  if (start == b.end()) return false;
  const size_t offset = static_cast<size_t>(start - b.begin()), n = a.size();
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[(i + offset) % n]) return false;
  return true;
}

// Drops points too close to the one before (the closing point included); false if the path is unusable.
bool Sanitise(std::vector<b2Vec2>& p) {
  for (const b2Vec2& v : p)
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
  std::vector<b2Vec2> out;
  out.reserve(p.size());
  // Each point is measured against the last one kept, not its neighbour in the input, so a run of
  // tiny steps adds up until it passes the gap.
  for (const b2Vec2& v : p)
    if (out.empty() || b2DistanceSquared(out.back(), v) > kMinVertexGap * kMinVertexGap) out.push_back(v);
  // The loop closes from its last point back to its first, so trailing points too close to the
  // start must go as well.
  while (out.size() > 1 && b2DistanceSquared(out.back(), out.front()) <= kMinVertexGap * kMinVertexGap)
    out.pop_back();
  p = std::move(out);
  return p.size() >= 3;
}

// Takes the place of Box2D's own category filter. Layers are read from the stored signatures
// rather than the game objects, so a new layer counts only once Sync has rebuilt the collider; a
// record whose component has left collides with nothing.
class ContactFilter2D final : public b2ContactFilter {
 public:
  explicit ContactFilter2D(const World2D& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2DRec* ra = RecOf(a);
    const Collider2DRec* rb = RecOf(b);
    return ra && rb && ra->component && rb->component && !world_.Ignored(ra->sig.layer, rb->sig.layer);
  }

 private:
  const World2D& world_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// World and registration
// ---------------------------------------------------------------------------------------------

World2D::World2D() {
  // Box2D keeps only a raw pointer to the filter, so filter_ has to own it for as long as the
  // world may step.
  world_ = std::make_unique<b2World>(ToB2(gravity_));
  filter_ = std::make_unique<ContactFilter2D>(*this);
  world_->SetContactFilter(filter_.get());
}

// The components are released while their records still exist. After that the fixtures briefly
// point at freed records, which holds only because nothing steps or queries the world before it is
// reset.
World2D::~World2D() {
  ReleaseComponents();
  colliders_.clear();
  bodies_.clear();
  world_.reset();  // frees every body and fixture
}

void World2D::Add(Rigidbody2D& rb) {
  AddBody(rb);
}

// The b2Body's velocities are copied back to the component, so that CreateBodies can hand them to
// a new body if the rigidbody is added again. The old b2Body itself is destroyed later, in Sweep.
void World2D::Remove(Rigidbody2D& rb) {
  Body2D* b = RemoveBody(rb);
  if (!b || !b->body) return;
  rb.velocity_ = ToWr(b->body->GetLinearVelocity());
  rb.angularVelocity_ = b->body->GetAngularVelocity() * Mathf::Rad2Deg;
}

// The kind chosen here decides which static_cast SigOf uses, so it has to match the component's
// real class. A new collider class needs a branch here, in SigOf and in CreateFixtures.
void World2D::Add(Collider2D& c) {
  Collider2DRec* rec = AddCollider(c);
  if (!rec) return;
  if (dynamic_cast<const CircleCollider2D*>(&c))
    rec->kind = Shape2DKind::Circle;
  else if (dynamic_cast<const BoxCollider2D*>(&c))
    rec->kind = Shape2DKind::Box;
  else if (dynamic_cast<const PolygonCollider2D*>(&c))
    rec->kind = Shape2DKind::Polygon;
}

void World2D::Remove(Collider2D& c) {
  RemoveCollider(c);
}

// Raises structureDirty_ as well, so that the Sync of a query rebuilds the shape too, not just the
// one before a step.
void World2D::ShapeChanged(Collider2D& c) {
  if (!c.rec_) return;
  c.rec_->dirty = true;
  structureDirty_ = true;
}

// Only notes the body for PollValues, which runs before a step; queries do not see the new values
// until then. The flag keeps a body from entering the list twice.
void World2D::ValuesChanged(Body2D& b) {
  if (b.valuesMarked) return;
  b.valuesMarked = true;
  markedBodies_.push_back(&b);
}

void World2D::ValuesChanged(Collider2DRec& c) {
  if (c.valuesMarked) return;
  c.valuesMarked = true;
  markedColliders_.push_back(&c);
}

// Several Move calls between two steps queue the body once; StartMove then reads the targets
// stored on the record.
void World2D::QueueMove(Body2D& b) {
  if (b.moveQueued) return;
  b.moveQueued = true;
  moves_.push_back(&b);
}

// Counts fixtures rather than colliders: a polygon collider with two usable paths adds 2. The Sync
// first builds what was added since the last step.
int World2D::shapeCount() {
  Sync(false);
  int n = 0;
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Sync: what changed since the last step reaches Box2D
// ---------------------------------------------------------------------------------------------

void World2D::Sync(bool full) {
  // Values are compared before a step only: those that reported a change, and every collider's signature
  // when a transform (a scale, a parent, a child's pose) or a layer changed since the last comparison.
  bool values = false, everyCollider = false;
  // Step passes true; queries and SyncTransforms pass false and so pick up structure and layer
  // changes but no changed values.
  if (full) {
    everyCollider =
        Transform::changeCount() != signaturesSeen_ || GameObject::layerChangeCount() != layersSeen_;
    values = everyCollider || !markedBodies_.empty() || !markedColliders_.empty();
  }
  if (!values && !structureDirty_ && !layersDirty_) return;
  quiet_ = false;  // what follows may wake bodies
  if (structureDirty_ || layersDirty_) fixturesChanged_ = true;
  const bool structural = structureDirty_;
  // Cleared before the work starts; the local copy above carries the fact on to the steps below.
  structureDirty_ = false;
  // Goes before everything else because the later steps dereference component, which is null in a
  // removed record.
  Sweep();
  // Pairs the colliders with their rigidbodies. A body that loses a collider must spread its mass
  // anew. The call stands left of the || so that it runs even when structural is already true.
  bool changed = ResolveBodies([](Collider2DRec&, Body2D* from) {
                   if (from) from->massDirty = true;
                 }) ||
                 structural;
  if (structural) CreateBodies();  // a body without its b2Body came with a structure change
  if (values && PollValues(everyCollider)) changed = true;
  // After CreateBodies, since the order lists only records that already have a b2Body.
  if (orderDirty_) RebuildOrder();
  // Dirty colliders and bodies come only from the changes above: with none, there is nothing to rebuild.
  if (changed) {
    for (auto& c : colliders_)
      if (c->dirty) {
        fixturesChanged_ = true;
        TearDown(*c);
      }
    for (auto& c : colliders_)
      if (c->dirty) BuildUp(*c);
    // Masses come last because UpdateMass divides by the area of the fixtures that exist once all
    // rebuilds are done.
    for (auto& b : bodies_)
      if (b->massDirty) UpdateMass(*b);
  }
  if (layersDirty_) {
    layersDirty_ = false;
    // Refilter makes Box2D ask ShouldCollide again for existing contacts and look for new pairs.
    // The bodies are woken so that one resting on a layer that is now ignored can fall.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
      b->SetAwake(true);
    }
  }
}

// Frees the records whose components have left, together with their Box2D objects. Raw pointers to
// them in the marked and queued lists are dropped first, or later loops would follow dangling
// ones.
void World2D::Sweep() {
  if (!anyRemoved_) return;
  // The lists of marked records drop those about to be freed.
  std::erase_if(markedColliders_, [](const Collider2DRec* c) { return !c->component; });
  auto gone = [](const Body2D* b) { return !b->component; };
  std::erase_if(markedBodies_, gone);
  std::erase_if(moves_, gone);
  const bool bodiesLeft = SweepLeft(
      [this](Collider2DRec& c) {
        // Its fixtures may sit on the body of a rigidbody that left with it.
        DestroyFixtures(c);
        if (c.ownBody) world_->DestroyBody(c.ownBody);
        c.ownBody = nullptr;
        // A body that stays has lost part of its area, so its mass must be spread over the shapes
        // that remain.
        if (c.body && c.body->component) c.body->massDirty = true;
      },
      [this](Body2D& b) {
        if (b.body) world_->DestroyBody(b.body);
        b.body = nullptr;
      },
      [](Collider2DRec& c) {
        // Destroying a b2Body frees its fixtures, so these pointers must be forgotten rather than
        // passed to DestroyFixtures, which would free them again.
        c.fixtures.clear();  // they went with the body
        c.loops.clear();
      });
  // order_ holds pointers to the records and bodies just freed and must be made again before it is
  // walked.
  if (bodiesLeft) orderDirty_ = true;
}

// Sorts the live bodies by depth in the hierarchy, parents first. WriteBack needs this: writing a
// parent's pose moves its children, so a child's own pose has to be written later. The sort is
// stable, so bodies of equal depth keep the order of bodies_.
void World2D::RebuildOrder() {
  orderDirty_ = false;
  order_.clear();
  for (auto& b : bodies_)
    if (b->component && b->body) order_.push_back({b->body, b.get(), true});
  std::stable_sort(order_.begin(), order_.end(),
                   [](const Live& x, const Live& y) { return x.rec->depth < y.rec->depth; });
  for (size_t i = 0; i < order_.size(); ++i) {
    WR_ASSERT(order_[i].rec->body == order_[i].body);
    // Lets StartMove reach the body's entry without a search.
    order_[i].rec->orderIndex = i;
  }
}

// Gathers what a collider's fixtures are built from, with scale already applied. PollValues
// compares the result with the stored signature and rebuilds on any difference, so a new property
// that shapes a fixture has to be part of it.
Collider2DSig World2D::SigOf(const Collider2DRec& rec) const {
  const Collider2D& c = *rec.component;
  const Transform* t = c.transform();
  const Vector3 lossy = t->lossyScale();
  const Vector2 scale{lossy.x, lossy.y};
  const Vector2 s = glm::abs(scale);
  Collider2DSig sig;
  sig.kind = rec.kind;
  switch (rec.kind) {
    case Shape2DKind::Circle:
      // A circle stays a circle under uneven scale: radius 0.5 with scale (2, 3) gives 1.5.
      sig.dims.x = std::fabs(static_cast<const CircleCollider2D&>(c).radius) * std::max(s.x, s.y);
      break;
    case Shape2DKind::Box:
      sig.dims = glm::abs(static_cast<const BoxCollider2D&>(c).size.get()) * s;
      break;
    case Shape2DKind::Polygon:
      // The scale keeps its sign here, so that a negative one mirrors the points; LoopsOf then
      // puts the winding right.
      sig.scale = scale;
      break;
    case Shape2DKind::None:
      break;
  }
  sig.offset = c.offset.get() * scale;
  // Path edits show in no other field, so this counter alone tells that a polygon's points differ.
  sig.revision = c.shapeRevision_;
  Vector3 p;
  Quaternion q;
  if (FillSigBase(rec, sig, p, q)) {
    sig.relPos = {p.x, p.y};
    sig.relAngle = AngleOf(q);
  }
  return sig;
}

Body2DSig World2D::SigOf(const Body2D& b) const {
  const Rigidbody2D& r = *b.component;
  Body2DSig s;
  FillSigBase(r, s);
  s.type = r.bodyType;
  s.gravityScale = r.gravityScale;
  s.simulated = r.simulated;
  return s;
}

// Gives a b2Body to each record that lacks one. Sweep must have run before, as every component is
// dereferenced.
void World2D::CreateBodies() {
  for (auto& bp : bodies_) {
    Body2D& b = *bp;
    if (b.body) continue;
    const Rigidbody2D& r = *b.component;
    const Transform* t = r.transform();
    b.lastPos = t->position();
    b.lastRot = t->rotation();
    const Body2DSig s = SigOf(b);
    b2BodyDef def;
    def.type = ToB2(s.type);
    // A pose that is not finite leaves the definition at the origin with angle 0, because Box2D
    // asserts on such values.
    if (Finite(b.lastPos) && std::isfinite(b.lastRot.w)) {
      def.position = {b.lastPos.x, b.lastPos.y};
      def.angle = AngleOf(b.lastRot);
    }
    def.linearVelocity = ToB2(r.velocity_);
    def.angularVelocity = r.angularVelocity_ * Mathf::Deg2Rad;
    b.body = world_->CreateBody(&def);
    b.preStepPosition = b.body->GetPosition();
    orderDirty_ = true;
    // The old signature is blanked except for its type, which the definition has already set, so
    // ApplyBodyValues sees no type change and leaves the velocities given above alone.
    b.sig = Body2DSig{};
    b.sig.type = s.type;
    ApplyBodyValues(b, s);
    // Force collected while there was no b2Body is applied once and then cleared.
    if (b.pendingForce.x != 0 || b.pendingForce.y != 0) b.body->ApplyForceToCenter(b.pendingForce, true);
    b.pendingForce = {0, 0};
    b.depth = DepthOf(t);
  }
}

// Compares marked bodies, marked colliders and, if asked, all colliders with their stored
// signatures. Bodies are updated on the spot; colliders are only flagged dirty, and Sync rebuilds
// them. Returns whether anything needs work.
bool World2D::PollValues(bool everyCollider) {
  bool changed = false;
  for (Body2D* b : markedBodies_) {
    b->valuesMarked = false;
    if (!b->component || !b->body) continue;
    const Body2DSig s = SigOf(*b);
    if (s == b->sig) continue;
    ApplyBodyValues(*b, s);
    changed = true;
  }
  markedBodies_.clear();
  // A collider already dirty is not compared, since it will be rebuilt anyway, but it still has to
  // report a change or Sync would skip the rebuild.
  auto compare = [&](Collider2DRec& c) {
    if (c.dirty) {
      changed = true;
    } else if (SigOf(c) != c.sig) {
      c.dirty = true;
      changed = true;
    }
  };
  if (everyCollider) {
    signaturesSeen_ = Transform::changeCount();
    layersSeen_ = GameObject::layerChangeCount();
    for (auto& cp : colliders_) {
      Collider2DRec& c = *cp;
      const GameObject* go = c.component->gameObject();
      const Transform* t = go->transform();
      // Cheap way out for the common moving object. With no parent, and the collider on the body's
      // own object or on none, moving it changes neither the lossy scale nor the pose relative to
      // the body; only local scale and layer could alter the signature, and both are as last seen.
      if (c.ownObjectBody && !c.dirty && !c.valuesMarked && !t->parent() && t->localScale() == c.scaleSeen &&
          go->layer() == c.sig.layer)
        continue;
      compare(c);
    }
  }
  for (Collider2DRec* c : markedColliders_) {
    c->valuesMarked = false;
    // The mark is cleared even for a record without a component, which must not be compared.
    if (c->component) compare(*c);
  }
  markedColliders_.clear();
  return changed;
}

void World2D::ApplyBodyValues(Body2D& b, const Body2DSig& s) {
  b2Body& body = *b.body;
  const bool typeChanged = s.type != b.sig.type;
  if (typeChanged) body.SetType(ToB2(s.type));
  // Negative damping would add speed at every step, so it is held at 0.
  body.SetLinearDamping(std::max(0.0f, s.drag));
  body.SetAngularDamping(std::max(0.0f, s.angularDrag));
  body.SetGravityScale(s.gravityScale);
  body.SetFixedRotation((s.constraints & RigidbodyConstraints2D::FreezeRotation) != 0);
  // Enabling or disabling a body makes or destroys its contacts and broad-phase entries, so it is
  // done only on a real change.
  if (body.IsEnabled() != s.simulated) body.SetEnabled(s.simulated);
  if (typeChanged) {
    // A velocity set together with the type change is meant for the new type.
    if (b.writtenAt + 1 == step_) {
      if (b.writtenVelocity) body.SetLinearVelocity(*b.writtenVelocity);
      if (b.writtenSpin) body.SetAngularVelocity(*b.writtenSpin);
    }
    body.SetAwake(true);
  }
  b.sig = s;
  // Mass or type may be among the changed values, so the mass is always worked out anew.
  b.massDirty = true;
}

void World2D::UpdateMass(Body2D& b) {
  b.massDirty = false;
  b2Body& body = *b.body;
  // Static and kinematic bodies have no mass in Box2D; ResetMassData clears whatever an earlier
  // dynamic type left.
  if (body.GetType() != b2_dynamicBody) {
    body.ResetMassData();
    return;
  }
  // Spread the body's mass over its shapes by area.
  const float mass = b.sig.mass >= kMinMass ? b.sig.mass : kMinMass;
  float area = 0;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    b2MassData md;
    // With density 1 the mass equals the area. Chains have none, so polygon colliders add nothing
    // here.
    f->GetShape()->ComputeMass(&md, 1.0f);
    area += md.mass;
  }
  if (area > 0) {
    // One density for all shapes: mass 6 over areas 1 and 2 gives density 2 and shares of 2 and 4.
    // SetDensity alone does not change the body's mass; ResetMassData applies it.
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) f->SetDensity(mass / area);
    body.ResetMassData();
  } else {
    // With no area to share, the mass is set directly at the body's origin. Zero inertia means to
    // Box2D that contacts and torques do not turn the body.
    b2MassData md;
    md.mass = mass;
    md.center = {0, 0};
    md.I = 0;
    body.SetMassData(&md);
  }
}

// First half of a rebuild: stores the new signature, then destroys the fixtures or, for a polygon
// whose paths alone changed, sorts out which of them may stay. BuildUp does the second half and
// relies on keepFixtures and newLoops as set here.
void World2D::TearDown(Collider2DRec& c) {
  WR_ASSERT(c.component && "a removed collider is swept before a rebuild");
  Collider2DSig sig = SigOf(c);
  const GameObject* go = c.component->gameObject();
  // These two feed the shortcut in PollValues and must be refreshed at every rebuild.
  c.scaleSeen = go->transform()->localScale();
  c.ownObjectBody = !c.body || !c.body->component || c.body->component->gameObject() == go;
  Collider2DSig before = c.sig;
  // Evening out the revision makes the comparison below ignore it, so equality then means that
  // nothing but the paths can have changed.
  before.revision = sig.revision;
  // The body BuildUp will choose. A fixture cannot move from one b2Body to another, so a collider
  // that changed bodies must be rebuilt in full.
  const b2Body* target = c.body && c.body->body ? c.body->body : c.ownBody;
  c.keepFixtures = sig.kind == Shape2DKind::Polygon && before == sig && !c.fixtures.empty() && target &&
                   c.fixtures.front()->GetBody() == target;
  c.sig = sig;
  if (!c.keepFixtures) {
    DestroyFixtures(c);
    return;
  }
  // Only the paths changed (a cut): keep the fixtures of loops that came back unchanged.
  std::vector<std::vector<b2Vec2>> loops = LoopsOf(c);
  // kept, c.loops and c.fixtures run in parallel: fixture j was made from loop j. Everything that
  // adds or drops an entry has to keep that pairing.
  std::vector<bool> kept(c.loops.size(), false);
  std::vector<b2Fixture*> fixtures;
  std::vector<std::vector<b2Vec2>> keptLoops;
  c.newLoops.clear();
  for (auto& loop : loops) {
    size_t j = 0;
    while (j < c.loops.size() && (kept[j] || !SameLoop(c.loops[j], loop))) ++j;
    if (j < c.loops.size()) {
      // Marked as taken, so that two identical loops claim two different fixtures. If loops A and
      // B become C, D and B, the fixture of B stays, that of A is destroyed, and C and D wait in
      // newLoops.
      kept[j] = true;
      fixtures.push_back(c.fixtures[j]);
      keptLoops.push_back(std::move(c.loops[j]));
    } else {
      c.newLoops.push_back(std::move(loop));
    }
  }
  for (size_t j = 0; j < kept.size(); ++j)
    if (!kept[j]) c.fixtures[j]->GetBody()->DestroyFixture(c.fixtures[j]);
  c.fixtures = std::move(fixtures);
  c.loops = std::move(keptLoops);
}

void World2D::BuildUp(Collider2DRec& c) {
  WR_ASSERT(c.component && c.dirty);
  c.dirty = false;
  if (c.keepFixtures) {
    // One of the two bodies exists, because TearDown sets keepFixtures only when it found a
    // target.
    b2Body& target = c.body && c.body->body ? *c.body->body : *c.ownBody;
    b2FixtureDef def = FixtureDefFor(c);
    for (auto& loop : c.newLoops) {
      b2ChainShape chain;
      chain.CreateLoop(loop.data(), static_cast<int32>(loop.size()));
      def.shape = &chain;
      c.fixtures.push_back(target.CreateFixture(&def));
      c.loops.push_back(std::move(loop));
    }
    c.newLoops.clear();
    return;
  }
  WR_ASSERT(c.fixtures.empty() && c.loops.empty() && "a rebuild tears down before it builds");
  b2Body* target = nullptr;
  if (c.body && c.body->body) {
    // The collider now moves with a rigidbody, so the static body made for it alone is no longer
    // needed. Its fixtures were destroyed in TearDown.
    if (c.ownBody) world_->DestroyBody(c.ownBody);
    c.ownBody = nullptr;
    target = c.body->body;
    c.body->massDirty = true;
  } else {
    // Without a rigidbody the collider gets a static body of its own, placed at its transform. The
    // pose is remembered so that SyncTransforms can tell when the object is moved later.
    const Transform* t = c.component->transform();
    c.lastPos = t->position();
    c.lastRot = t->rotation();
    const b2Vec2 pos = Finite(c.lastPos) ? b2Vec2(c.lastPos.x, c.lastPos.y) : b2Vec2(0, 0);
    const float angle = std::isfinite(c.lastRot.w) ? AngleOf(c.lastRot) : 0;
    if (!c.ownBody) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = pos;
      def.angle = angle;
      c.ownBody = world_->CreateBody(&def);
    } else {
      c.ownBody->SetTransform(pos, angle);
    }
    target = c.ownBody;
  }
  CreateFixtures(c, *target);
}

b2FixtureDef World2D::FixtureDefFor(Collider2DRec& c) const {
  b2FixtureDef def;
  def.density = 1;  // UpdateMass spreads the rigidbody's mass
  def.friction = std::max(0.0f, c.sig.friction);
  def.restitution = std::max(0.0f, c.sig.bounciness);
  def.isSensor = c.sig.trigger;
  // Contacts and queries find their way back to the record through this pointer. colliders_ holds
  // its records by pointer, so their addresses stay the same when the list grows.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  return def;
}

// A polygon collider's paths in its body's frame, sanitised and wound so that Box2D's one-sided chains
// collide from the empty side.
std::vector<std::vector<b2Vec2>> World2D::LoopsOf(Collider2DRec& c) const {
  const Collider2DSig& s = c.sig;
  const auto& poly = static_cast<const PolygonCollider2D&>(*c.component);
  std::vector<std::vector<b2Vec2>> loops;
  int skipped = 0;
  for (int i = 0; i < poly.pathCount(); ++i) {
    std::vector<b2Vec2> loop;
    loop.reserve(poly.GetPath(i).size());
    for (const Vector2& p : poly.GetPath(i))
      loop.push_back(Rotate(s.relAngle, ToB2(s.offset + p * s.scale)) + ToB2(s.relPos));
    if (Sanitise(loop))
      loops.push_back(std::move(loop));
    else if (!poly.GetPath(i).empty())
      ++skipped;
  }
  // Warned once per record, as a shape that is cut often would otherwise repeat the message at
  // every rebuild. Paths that are simply empty are passed over in silence.
  if (skipped > 0 && !c.warned) {
    c.warned = true;
    Log::Warning("PolygonCollider2D on '" + c.component->gameObject()->path() +
                 "': " + std::to_string(skipped) + " path(s) with fewer than 3 usable points were skipped");
  }
  // Chains collide on the right of each edge: wind every loop so that its filled side (even-odd nesting)
  // lies on the left, whatever winding the caller used.
  for (size_t i = 0; i < loops.size(); ++i) {
    // Counts the loops around this one by testing its first point, which is enough while outlines
    // do not cross. An outer outline has depth 0 and runs counter-clockwise, a hole in it has
    // depth 1 and runs clockwise, and an island in the hole has depth 2 and runs counter-clockwise
    // again.
    int depth = 0;
    for (size_t j = 0; j < loops.size(); ++j)
      if (j != i && Inside(loops[i][0], loops[j])) ++depth;
    const bool wantCounterClockwise = depth % 2 == 0;
    if ((SignedArea(loops[i]) > 0) != wantCounterClockwise) std::reverse(loops[i].begin(), loops[i].end());
  }
  return loops;
}

void World2D::CreateFixtures(Collider2DRec& c, b2Body& target) {
  const Collider2DSig& s = c.sig;
  // Shapes are placed in the target body's frame.
  auto local = [&](const b2Vec2& p) { return Rotate(s.relAngle, p) + ToB2(s.relPos); };
  b2FixtureDef def = FixtureDefFor(c);
  auto add = [&](const b2Shape& shape) {
    // The shape may be a local variable, because CreateFixture makes its own copy.
    def.shape = &shape;
    c.fixtures.push_back(target.CreateFixture(&def));
  };
  switch (s.kind) {
    case Shape2DKind::Circle: {
      b2CircleShape circle;
      circle.m_p = local(ToB2(s.offset));
      circle.m_radius = std::max(s.dims.x, kMinExtent);
      add(circle);
      break;
    }
    case Shape2DKind::Box: {
      b2PolygonShape box;
      // SetAsBox takes half extents: a width of 3 is passed as 1.5.
      box.SetAsBox(std::max(s.dims.x * 0.5f, kMinExtent), std::max(s.dims.y * 0.5f, kMinExtent),
                   local(ToB2(s.offset)), s.relAngle);
      add(box);
      break;
    }
    case Shape2DKind::Polygon:
      // Kept in the same order as the fixtures added below, which is what TearDown matches on at
      // the next cut.
      c.loops = LoopsOf(c);
      for (const auto& loop : c.loops) {
        b2ChainShape chain;
        chain.CreateLoop(loop.data(), static_cast<int32>(loop.size()));
        add(chain);
      }
      break;
    case Shape2DKind::None:
      break;
  }
}

void World2D::DestroyFixtures(Collider2DRec& c) {
  // Box2D wakes the bodies that touched a destroyed fixture, so that nothing stays asleep in the air.
  for (b2Fixture* f : c.fixtures) f->GetBody()->DestroyFixture(f);
  c.fixtures.clear();
  c.loops.clear();
}

// Carries poses written by game code into Box2D, then starts the queued moves and records the
// values the coming step starts from. The Sync at the top makes sure that each live record has its
// b2Body and that order_ is current.
void World2D::SyncTransforms() {
  Sync(false);
  // No transform changed since the poses were last mirrored: nothing to compare.
  const bool anyMoved = Transform::changeCount() != transformsSeen_;
  constexpr float dt = Engine::kFixedDeltaTime;
  if (anyMoved) quiet_ = false;
  if (anyMoved)
    for (Live& e : order_) {
      Body2D& b = *e.rec;
      b2Body& body = *e.body;
      const Transform* t = b.component->transform();
      // Game code moved the object: place the body there, keeping its velocity.
      if (!Moved(*t, b.lastPos, b.lastRot) || !Placeable(b.lastPos, b.lastRot, t, "2D rigidbody")) continue;
      // After the two calls above, lastPos and lastRot hold the object's new pose.
      body.SetTransform({b.lastPos.x, b.lastPos.y}, AngleOf(b.lastRot));
      body.SetAwake(true);
    }
  if (!moves_.empty()) quiet_ = false;
  // Comes after the loop above, so that a Move sets out from the place the object was put at, not
  // from its old one.
  for (Body2D* b : moves_) {
    b->moveQueued = false;
    if (b->component && b->body) StartMove(*b, dt);
  }
  moves_.clear();
  // A body asleep now has no velocity and has not moved since the last step it took part in: only awake
  // bodies (and those a Move* placed) need their velocities frozen and their pre-step values taken.
  for (Live& e : order_) {
    // In a quiet world no body is awake or queued, so there is nothing to record.
    if (quiet_) break;
    b2Body& body = *e.body;
    if (!body.IsAwake() && !e.active) continue;
    e.active = true;
    Body2D& b = *e.rec;
    if (b.sig.constraints & RigidbodyConstraints2D::FreezePosition) {
      // Takes the speed out of the frozen axes before the step; WriteBack afterwards undoes any
      // shift that contacts still caused.
      b2Vec2 v = body.GetLinearVelocity();
      if (b.sig.constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
      if (b.sig.constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
      body.SetLinearVelocity(v);
    }
    b.preStepPosition = body.GetPosition();
    // During a Move the body carries an artificial sweep velocity, so its own, kept velocity is
    // what collisions report.
    b.preStepVelocity = b.moving ? b.keptVelocity : body.GetLinearVelocity();
    // Marks the values as belonging to this step; CollectContacts treats a body with an older mark
    // as having been at rest.
    b.preStepAt = step_;
  }
  for (auto& cp : colliders_) {
    Collider2DRec& c = *cp;
    if (!anyMoved) break;
    // Colliders attached to a rigidbody follow that body; only those with a static body of their
    // own are placed here.
    if (!c.ownBody) continue;
    const Transform* t = c.component->transform();
    if (Moved(*t, c.lastPos, c.lastRot) && Placeable(c.lastPos, c.lastRot, nullptr, "collider"))
      c.ownBody->SetTransform({c.lastPos.x, c.lastPos.y}, AngleOf(c.lastRot));
  }
  transformsSeen_ = Transform::changeCount();
}

void World2D::StartMove(Body2D& b, float dt) {
  b2Body& body = *b.body;
  if (!b.movePosition && !b.moveRotation) return;
  // The half that was not requested keeps its present value, so MovePosition alone does not turn
  // the body.
  b.moveTarget = b.movePosition ? ToB2(*b.movePosition) : body.GetPosition();
  // Box2D angles are not wrapped, so the target is the present angle plus the shortest turn: from
  // 350 degrees to 10 the target becomes 370, a turn of 20 rather than -340.
  b.moveTargetAngle = b.moveRotation ? body.GetAngle() + Mathf::DeltaAngle(body.GetAngle() * Mathf::Rad2Deg,
                                                                           *b.moveRotation) *
                                                             Mathf::Deg2Rad
                                     : body.GetAngle();
  b.movePosition.reset();
  b.moveRotation.reset();
  // A static body cannot have a velocity and is placed at once.
  if (body.GetType() == b2_staticBody) {
    body.SetTransform(b.moveTarget, b.moveTargetAngle);
  } else {
    // Sweep there during the step; the body gets its own velocity back afterwards.
    if (!b.moving) {
      // Taken only when no move is under way. Otherwise a second Move before the step would save
      // the sweep velocity as the body's own.
      b.keptVelocity = body.GetLinearVelocity();
      b.keptSpin = body.GetAngularVelocity();
    }
    // The speed that covers the distance in exactly one step: 0.1 units with a dt of 0.02 gives 5.
    body.SetLinearVelocity((1.0f / dt) * (b.moveTarget - body.GetPosition()));
    body.SetAngularVelocity((b.moveTargetAngle - body.GetAngle()) / dt);
    body.SetAwake(true);
  }
  b.moving = true;
  WR_ASSERT(b.orderIndex < order_.size() && order_[b.orderIndex].rec == &b);
  // Makes WriteBack visit the body even if it is asleep or static, so that its transform is
  // written and the moving flag cleared.
  order_[b.orderIndex].active = true;
}

// ---------------------------------------------------------------------------------------------
// The step
// ---------------------------------------------------------------------------------------------

struct World2D::Contacts {
  using Event = World2D::Event;
  using ColliderType = Collider2D;
  using CollisionType = Collision2D;
  // A contact is recorded once, with normals towards the collider of lower serial; the other side
  // needs them reversed.
  static void Mirror(ContactPoint2D& p) { p.normal = -p.normal; }
  static void TriggerEnter(Component& c, Collider2D* other) { c.OnTriggerEnter2D(other); }
  static void TriggerExit(Component& c, Collider2D* other) { c.OnTriggerExit2D(other); }
  static void CollisionEnter(Component& c, const Collision2D& collision) { c.OnCollisionEnter2D(collision); }
  static void CollisionExit(Component& c, const Collision2D& collision) { c.OnCollisionExit2D(collision); }
  static constexpr const char* kTriggerEnter = "OnTriggerEnter2D";
  static constexpr const char* kTriggerExit = "OnTriggerExit2D";
  static constexpr const char* kCollisionEnter = "OnCollisionEnter2D";
  static constexpr const char* kCollisionExit = "OnCollisionExit2D";
};

void World2D::Step(float dt) {
  // Raised before the syncs, which compare writtenAt with it and stamp preStepAt from it.
  ++step_;
  fixturesChanged_ = false;
  // The full Sync has to precede SyncTransforms, which places and moves the bodies and would
  // otherwise work with outdated types and constraints.
  Sync(true);
  SyncTransforms();
  // A quiet world stays asleep through the step: Box2D moves and wakes bodies only from awake ones.
  const bool quiet = quiet_;
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  const bool anyAwake = !quiet && WriteBack();
  quiet_ = !anyAwake;
  // The poses just written agree with the bodies; writing poses changes no collider's signature.
  transformsSeen_ = signaturesSeen_ = Transform::changeCount();
  // With every body asleep, no fixture changed and as many contacts as before, no contact can have
  // begun or ended: the touching pairs are last step's, and walking and sorting them is skipped.
  const int contacts = world_->GetContactCount();
  const bool unchanged = !anyAwake && !fixturesChanged_ && contacts == lastContactCount_;
  lastContactCount_ = contacts;
  if (unchanged) return;
  // Runs after WriteBack, so callbacks find the objects where the step left them.
  ReportContacts<Contacts>(eventsSpare_, [this](StepEvents& events) { CollectContacts(events); });
}

// Copies the poses of the bodies that took part in the step to their transforms, ends the moves
// and returns whether any body is still awake. order_ puts parents first, so a child's pose is
// written after its parent's.
bool World2D::WriteBack() {
  bool anyAwake = false;
  for (Live& e : order_) {
    b2Body& body = *e.body;
    const bool awake = body.IsAwake();  // never true for a static body
    anyAwake |= awake;
    // Asleep before and after the step, and not placed by a Move*: nothing happened to it.
    if (!awake && !e.active) continue;
    e.active = false;
    Body2D& b = *e.rec;
    WR_ASSERT(b.body == e.body && "the depth order is made again when a body goes");
    if (!b.component) continue;
    bool write = awake && body.GetType() != b2_staticBody && body.IsEnabled();
    if (b.moving) {
      b.moving = false;
      write = true;
      // A kinematic body is set exactly on its target, free of rounding from the sweep. A dynamic
      // one stays where the step brought it, since contacts may have stopped it short.
      if (body.GetType() == b2_kinematicBody) body.SetTransform(b.moveTarget, b.moveTargetAngle);
      if (body.GetType() != b2_staticBody) {
        body.SetLinearVelocity(b.keptVelocity);
        body.SetAngularVelocity(b.keptSpin);
      }
    }
    if (b.sig.constraints & RigidbodyConstraints2D::FreezePosition) {
      // Box2D has no frozen axes: undo what contacts did to them.
      b2Vec2 p = body.GetPosition();
      if (b.sig.constraints & RigidbodyConstraints2D::FreezePositionX) p.x = b.preStepPosition.x;
      if (b.sig.constraints & RigidbodyConstraints2D::FreezePositionY) p.y = b.preStepPosition.y;
      if (p != body.GetPosition()) body.SetTransform(p, body.GetAngle());
    }
    // Where the next step starts from, should the body be asleep by then.
    b.preStepPosition = body.GetPosition();
    if (!write) continue;
    Transform* t = b.component->transform();
    const b2Vec2 p = body.GetPosition();
    // Box2D knows no depth, so z is carried over from the transform; the rotation is replaced by a
    // pure turn about z.
    t->SetPositionAndRotation({p.x, p.y, t->position().z}, RotationAboutZ(body.GetAngle()));
    // Read back from the transform rather than taken from the body, because under a parent the
    // result may differ by rounding and the next step would take that for a move by game code.
    b.lastPos = t->position();
    b.lastRot = t->rotation();
  }
  return anyAwake;
}

void World2D::CollectContacts(StepEvents& events) {
  // One contact per pair of fixtures (a polygon collider has one fixture per path).
  pairs_.Start();
  touches_.clear();
  int order = 0;
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
    // Box2D also lists pairs whose bounding boxes merely overlap.
    if (!k->IsTouching()) continue;
    Collider2DRec* ca = RecOf(k->GetFixtureA());
    Collider2DRec* cb = RecOf(k->GetFixtureB());
    if (!ca || !cb || ca == cb || !ca->component || !cb->component) continue;
    const bool trigger = ca->sig.trigger || cb->sig.trigger;
    // Both sides are put in order of their serials, so that a pair looks the same whichever
    // fixture Box2D names first; swapped remembers that A and B changed places.
    const Touch t = ca->serial < cb->serial ? Touch{ca->serial, cb->serial, ca, cb, k, order, false, trigger}
                                            : Touch{cb->serial, ca->serial, cb, ca, k, order, true, trigger};
    ++order;
    // Touches that GoingOn recognises are not gathered, so manifolds are read only for the rest.
    if (!pairs_.GoingOn(t)) touches_.push_back(t);
  }
  pairs_.Finish(
      touches_, events,
      [this](const Collider2DRec* c) {
        // A static or sleeping side has no values from this step and counts as not moving.
        return c->body && c->body->preStepAt == step_ ? ToWr(c->body->preStepVelocity) : Vector2{0, 0};
      },
      [](Event& e, const Touch* first, const Touch* last) {
        // Two colliders may touch through several fixtures; the points of all of them end up in
        // one event.
        for (const Touch* t = first; t != last; ++t) {
          b2WorldManifold wm;
          t->contact->GetWorldManifold(&wm);
          // Box2D's normal points from fixture A to fixture B.
          const Vector2 towardsA = -ToWr(wm.normal);
          // World points beyond pointCount are not filled in and must not be read.
          for (int j = 0; j < t->contact->GetManifold()->pointCount; ++j)
            e.contacts.push_back({ToWr(wm.points[j]), t->swapped ? -towardsA : towardsA, wm.separations[j]});
        }
      });
}

// ---------------------------------------------------------------------------------------------
// Queries and settings
// ---------------------------------------------------------------------------------------------

namespace {

// Bit n of the mask stands for layer n: mask 5 lets layers 0 and 2 through. As in the contact
// filter, the layer comes from the stored signature.
bool Passes(const Collider2DRec* c, uint32_t mask, bool hitTriggers) {
  return c && c->component && ((mask >> c->sig.layer) & 1u) && (hitTriggers || !c->sig.trigger);
}

// Whether a world point lies in the filled area of a polygon collider's loops (even-odd rule).
bool InsideLoops(const Collider2DRec& c, const b2Vec2& worldPoint) {
  // One flag is toggled across all loops, so a point inside an outline and also inside its hole
  // flips twice and counts as outside.
  bool in = false;
  for (b2Fixture* f : c.fixtures) {
    if (f->GetType() != b2Shape::e_chain) continue;
    const auto* chain = static_cast<const b2ChainShape*>(f->GetShape());
    // Chain vertices are stored in the body's frame, so the point is brought there instead of
    // moving every vertex.
    const b2Vec2 q = f->GetBody()->GetLocalPoint(worldPoint);
    for (int32 i = 0; i + 1 < chain->m_count; ++i) {  // the last vertex repeats the first
      const b2Vec2 &a = chain->m_vertices[i], &b = chain->m_vertices[i + 1];
      if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
  }
  return in;
}

class RayCallback2D final : public b2RayCastCallback {
 public:
  RayCallback2D(const b2Vec2& origin, uint32_t mask, bool hitTriggers)
      : origin_(origin), mask_(mask), hitTriggers_(hitTriggers) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2DRec* c = RecOf(f);
    if (!Passes(c, mask_, hitTriggers_)) return -1;  // ignore this fixture
    // Box2D casts chains from both sides; a ray that starts in a polygon collider's filled area does not
    // hit it, as with circles and boxes.
    if (f->GetType() == b2Shape::e_chain && InsideLoops(*c, origin_)) return -1;
    // Returning the fraction shortens the ray, so each later report is at least as near and may
    // simply overwrite the last one. The hit left at the end is the closest.
    hit = c;
    hitPoint = point;
    hitNormal = normal;
    hitFraction = fraction;
    return fraction;  // look for closer ones only
  }
  Collider2DRec* hit = nullptr;
  b2Vec2 hitPoint{0, 0}, hitNormal{0, 0};
  float hitFraction = 1;

 private:
  b2Vec2 origin_;
  uint32_t mask_;
  bool hitTriggers_;
};

class OverlapCallback2D final : public b2QueryCallback {
 public:
  OverlapCallback2D(const b2CircleShape& circle, uint32_t mask, bool hitTriggers)
      : circle_(circle), mask_(mask), hitTriggers_(hitTriggers) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider2DRec* c = RecOf(f);
    // Skips the exact test once a collider with a lower serial is known to overlap. The search
    // still goes on, because Box2D reports fixtures in no useful order and an older collider may
    // yet come.
    if (!Passes(c, mask_, hitTriggers_) || (best && best->serial < c->serial)) return true;
    // The circle is already in world coordinates.
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    // A chain has one child per edge, so each is tested in turn; other shapes have a single child.
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&circle_, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
        best = c;
        break;
      }
    return true;
  }
  Collider2DRec* best = nullptr;

 private:
  const b2CircleShape& circle_;
  uint32_t mask_;
  bool hitTriggers_;
};

}  // namespace

RaycastHit2D World2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                              bool hitTriggers) {
  Sync(false);
  RaycastHit2D out;
  const float length = glm::length(direction);
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(length > 0) || !Finite(origin) || !Finite(direction) || !(distance > 0)) return out;
  const float reach = std::min(distance, kMaxRayLength);
  const Vector2 end = origin + direction / length * reach;
  RayCallback2D cb(ToB2(origin), static_cast<uint32_t>(layerMask), hitTriggers);
  world_->RayCast(&cb, ToB2(origin), ToB2(end));
  if (!cb.hit) return out;
  Collider2D* c = cb.hit->component;
  out.collider = c;
  out.point = ToWr(cb.hitPoint);
  out.normal = ToWr(cb.hitNormal);
  out.fraction = cb.hitFraction;
  // The fraction is relative to the ray actually cast, which may be shorter than asked: a reach of
  // 10 and a fraction of 0.25 give 2.5.
  out.distance = cb.hitFraction * reach;
  out.rigidbody = c->attachedRigidbody();
  out.transform = c->transform();
  return out;
}

Collider2D* World2D::OverlapCircle(const Vector2& point, float radius, int layerMask, bool hitTriggers) {
  Sync(false);
  if (!Finite(point) || !(radius > 0) || !std::isfinite(radius)) return nullptr;
  b2CircleShape circle;
  circle.m_p = ToB2(point);
  circle.m_radius = radius;
  b2AABB box;
  // The box only narrows the search; the callback tests the circle itself against each shape.
  box.lowerBound = ToB2(point - Vector2{radius, radius});
  box.upperBound = ToB2(point + Vector2{radius, radius});
  OverlapCallback2D cb(circle, static_cast<uint32_t>(layerMask), hitTriggers);
  world_->QueryAABB(&cb, box);
  return cb.best ? cb.best->component : nullptr;
}

void World2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The pairs are filtered again in the next Sync, whether a step or a query calls for it, so
  // several switches in a row cost one pass.
  if (layers_.Set(a, b, ignore, "Physics2D.IgnoreLayerCollision")) layersDirty_ = true;
}

bool World2D::GetIgnoreLayerCollision(int a, int b) const {
  return layers_.Get(a, b);
}

void World2D::set_gravity(const Vector2& g) {
  // A value that is not finite is dropped and the former gravity stays, since it would spread into
  // every body's velocity.
  if (!Finite(g)) return;
  gravity_ = g;
  world_->SetGravity(ToB2(g));
}

}  // namespace detail
}  // namespace wr
