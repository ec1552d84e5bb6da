#pragma once
// The finish box at the bottom of a level. Each ball that falls in counts; two seconds after the last one
// arrived, the box decides once: with the goal reached the level is won.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class TextMesh;
class ParticleSystem;
class Animator;
}  // namespace wr

class Finish : public wr::Component {
 public:
  float waitTimer = 2;
  wr::Ref<wr::TextMesh> textMesh;
  wr::Ref<wr::ParticleSystem> confetti;
  wr::Ref<wr::Animator> animator;
  wr::Ref<wr::GameObject> fill;  // widened with currentPercent: the box fills up (when there is no animator)
  int32_t currentAmount = 0;
  float currentPercent = 0, goalPercent = 0, timer = 0;
  bool isComplete = false;
  bool isActive = true;

  // The finish box of the running level, or null.
  static Finish* Current() { return current_.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(wr::Collider2D* other) override;

 private:
  static inline wr::Ref<Finish> current_;
  bool told_ = false;
};
