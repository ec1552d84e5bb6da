#pragma once
// Small behaviours placed on level and effect objects.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace wr {
class Rigidbody2D;
class SpriteRenderer;
class Text;
}  // namespace wr

// Turns its object about its own up axis, rotateAngle degrees per second, every physics step.
class Rotator : public wr::Component {
 public:
  float rotateAngle = 90;
  void FixedUpdate() override;
};

// After m_delay seconds, eases RotateMulti towards RotateOffset and turns by it every frame.
class RotateObject : public wr::Component {
 public:
  wr::Vector3 RotateOffset{0, 0, 0};
  wr::Vector3 RotateMulti{0, 0, 0};
  float m_delay = 0;
  float m_Time = 0;
  void Awake() override;
  void Update() override;
};

// Spins its 2D rigid body, speed degrees per second.
class Rotating : public wr::Component {
 public:
  float speed = 5;
  void Start() override;
  void FixedUpdate() override;

 private:
  wr::Ref<wr::Rigidbody2D> body_;
};

// Destroys its object `duration` seconds after it first runs.
class AutoDestroy : public wr::Component {
 public:
  float duration = 5;
  void Start() override;
};

// Makes its sprite renderer receive and cast shadows.
class SpriteShadowRenderer : public wr::Component {
 public:
  void Start() override;
};

// Typewriter: reveals its label's text one character at a time.
class TextAnimation : public wr::Component {
 public:
  float delayBetweenCharacters = 0.05f;
  wr::Ref<wr::Text> textComponent;
  wr::Ref<wr::Text> textmeshComponent;
  std::string fullText;
  std::string currentText;
  float timeElapsed = 0;
  int characterIndex = 0;
  void Start() override;
  void Update() override;

 private:
  wr::Text* Label() const;
};

// Editor values only.
class Colorizer : public wr::Component {
 public:
  wr::Color TintColor{1, 1, 1, 1};
};
class ParticleSystemScaler : public wr::Component {
 public:
  float particlesScale = 1;
};
class EvirmentController : public wr::Component {
 public:
  int blocksPerLevel = 2;
};
