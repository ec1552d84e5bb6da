/*
 * World poses are not stored: reads work them out by walking up the parents, and the world setters
 * convert their argument to local values under the current parent. Pose writes end in Moved or
 * Turned, which stamp the counters that mirroring systems poll. SetParent keeps both ends of the
 * parent and child link in step.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace wr {

void Transform::set_position(const Vector3& p) {
  localPosition_ = parent_ && !parent_->IsIdentityRoot() ? parent_->InverseTransformPoint(p) : p;
  Moved();
}

// Solves parent * local = q for local, hence the parent's inverse on the left. Normalizing the
// input and the product keeps rounding errors from building up over many turns.
void Transform::set_rotation(const Quaternion& q) {
  Quaternion n = glm::normalize(q);
  if (!parent_)
    localRotation_ = n;
  else
    localRotation_ = glm::normalize(parent_->IsIdentityRoot() ? n : glm::inverse(parent_->rotation()) * n);
  Turned();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  set_position(p);
  set_rotation(q);
}

Vector3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 local = localRotation_ * (localScale_ * p) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse order: ancestors first, then translation, rotation and scale.
// For an unrotated root at x = 1 with scale 2, world x = 5 gives (5 - 1) / 2 = 2. An axis with
// scale 0 yields 0 instead of dividing by zero.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  auto safe = [](float s) { return s == 0.0f ? 0.0f : 1.0f / s; };
  return unrotated * Vector3{safe(localScale_.x), safe(localScale_.y), safe(localScale_.z)};
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

// In Self space delta is turned by the world rotation but not scaled, so its length is in world
// units even under a scaled parent.
void Transform::Translate(const Vector3& delta, Space space) {
  if (space == Space::World)
    set_position(position() + delta);
  else
    set_position(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = Quat::Euler(euler);
  // Multiplying on the right turns about the object's own axes and needs no parent. The world case
  // multiplies on the left of the world rotation.
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * q);
    Turned();
  } else
    set_rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * q);
    Turned();
  } else
    set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 d = target - position();
  // A target at nearly the same point gives no direction, so the rotation is kept.
  if (glm::length(d) < 1e-6f) return;
  set_rotation(Quat::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Parenting to itself or to a descendant would close a loop, and the walks up the chain would
  // never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // These are computed through parent_, so they must be read before it changes.
  Vector3 p = position();
  Quaternion r = rotation();
  Vector3 s = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  Turned();
  ++parentChanges_;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    set_position(p);
    set_rotation(r);
    // A world scale of 6 under a parent scale of 2 becomes a local 3; on an axis where the
    // parent's scale is 0, the world value is stored as it is.
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    localScale_ = {div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)};
  }
  if (Engine* e = Engine::Current(); e && gameObject()) e->OnActiveChanged(gameObject());
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Goes down one level per path part and takes the first child of that name, without trying a later
// namesake if the rest fails. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as a child of itself; SetParent relies on this. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

}  // namespace wr
