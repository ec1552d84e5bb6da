#pragma once
// A ball of the bonus game. Inactive balls rest where they were placed (kinematic) in `inactiveColor`;
// an active ball is dynamic, coloured from `activeColors` and followed by the camera. A resting ball
// touched by an active one becomes active; a ball touching an obstacle is lost and the level-failed panel
// shows; stars it passes light up.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace wr {
class Rigidbody2D;
class MeshRenderer;
}  // namespace wr

class Ball : public wr::Component {
 public:
  std::vector<wr::Color> activeColors;
  wr::Color inactiveColor{0.75f, 0.75f, 0.78f, 1};
  bool isPreactive = false;
  wr::Ref<wr::Rigidbody2D> rb;
  wr::Ref<wr::MeshRenderer> rend;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter2D(const wr::Collision2D& collision) override;
  void OnTriggerEnter2D(wr::Collider2D* other) override;

  bool IsActive() const { return isActive_; }
  // The skin's colour for a resting ball (shown at once while it rests).
  void set_restingColor(const wr::Color& c);
  void set_IsActive(bool value);
  // Leaves the camera's list and falls freely (a pit takes it).
  void PrepareToDestroy();
  bool swallowed() const { return swallowed_; }

  // The balls enabled on active objects, in no particular order (a destroyed one reads as null): what the
  // per-frame checks walk instead of searching every object of the scene.
  static const std::vector<wr::Ref<Ball>>& Enabled() { return enabled_; }

 private:
  bool isActive_ = false;
  bool swallowed_ = false;
  static inline std::vector<wr::Ref<Ball>> enabled_;
};
