#pragma once
// Position, rotation and scale of an object, relative to its parent, and the hierarchy itself.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace wr {

enum class Space { Self, World };

class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(const Vector3& p) {
    localPosition_ = p;
    Moved();
  }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Turned();
  }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(const Vector3& s) {
    localScale_ = s;
    Turned();
    ++scaleChanges_;
  }
  Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
  void set_localEulerAngles(const Vector3& e) {
    localRotation_ = Quat::Euler(e);
    Turned();
  }

  Vector3 position() const { return parent_ ? PositionUnderParent() : localPosition_; }
  void set_position(const Vector3& p);
  Quaternion rotation() const { return parent_ ? RotationUnderParent() : localRotation_; }
  void set_rotation(const Quaternion& q);
  Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
  void set_eulerAngles(const Vector3& e) { set_rotation(Quat::Euler(e)); }
  // World scale ignoring rotation and skew (product of the local scales up the chain).
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
  Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
  Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3{0, 1, 0});
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3{0, 1, 0});

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  glm::mat4 localToWorldMatrix() const;

  Transform* parent() const { return parent_; }
  // Keeps the world pose when `worldPositionStays`, else keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  // Finds a descendant by a path of child names ("Panel/Button").
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;

  // Counts every change of any transform's pose, scale or parent made through this class (main thread
  // only): a system that mirrors poses can skip comparing them when the count did not move.
  static uint64_t changeCount() { return changes_; }
  // The count of the latest change of this transform's or an ancestor's pose, scale or parent: the world
  // pose cannot have moved while it stays the same.
  uint64_t lastChangeUpTheChain() const {
    uint64_t latest = lastChange_;
    for (const Transform* p = parent_; p; p = p->parent_)
      latest = latest > p->lastChange_ ? latest : p->lastChange_;
    return latest;
  }
  // The same for the changes that can have turned the world rotation (every change but a move of a
  // transform without children of its own under it): a system that keeps what follows from a rotation
  // can keep it while this stays the same.
  uint64_t lastTurnUpTheChain() const {
    uint64_t latest = lastTurn_;
    for (const Transform* p = parent_; p; p = p->parent_)
      latest = latest > p->lastTurn_ ? latest : p->lastTurn_;
    return latest;
  }
  // Counts every change of any transform's parent (SetParent), the same way.
  static uint64_t parentChangeCount() { return parentChanges_; }
  // Counts every change of any transform's local scale, the same way (a new parent changes the lossy scale
  // without it: see parentChangeCount).
  static uint64_t scaleChangeCount() { return scaleChanges_; }

 private:
  friend class Engine;
  friend class GameObject;
  // A root at the origin, unrotated and unscaled (a grouping object such as the snake's) maps every
  // point and rotation to itself: the general formulas give exactly the same values there, so they are
  // skipped.
  bool IsIdentityRoot() const {
    return !parent_ && localPosition_ == Vector3{0, 0, 0} && localRotation_ == Quaternion{1, 0, 0, 0} &&
           localScale_ == Vector3{1, 1, 1};
  }
  Vector3 PositionUnderParent() const {
    return parent_->IsIdentityRoot() ? localPosition_ : parent_->TransformPoint(localPosition_);
  }
  Quaternion RotationUnderParent() const {
    return glm::normalize(parent_->IsIdentityRoot() ? localRotation_ : parent_->rotation() * localRotation_);
  }
  // Stamps a change of the pose: a move (which, for a root with children, can change how the children's
  // rotations are worked out) or a change that can turn it.
  void Moved() {
    lastChange_ = ++changes_;
    if (!parent_ && !children_.empty()) lastTurn_ = lastChange_;
  }
  void Turned() { lastTurn_ = lastChange_ = ++changes_; }
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t lastChange_ = 0;  // changes_ at this transform's latest change
  uint64_t lastTurn_ = 0;    // changes_ at its latest change that can have turned it
  static inline uint64_t changes_ = 0;
  static inline uint64_t parentChanges_ = 0;
  static inline uint64_t scaleChanges_ = 0;
};

}  // namespace wr
