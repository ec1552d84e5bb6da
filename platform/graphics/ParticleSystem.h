#pragma once
// Bursts and streams of small textured quads (confetti, sparks, puffs). Particles live in world space and
// are simulated on game time in Update; under a canvas, world units are screen pixels, so speeds and sizes
// there are in pixels. Each system has its own random sequence (the game's seeded generator stays
// untouched), so a run reproduces exactly.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace wr {

struct Particle {
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  float age = 0, lifetime = 1;
  float size = 1, rotation = 0, spin = 0;
  Color color{1, 1, 1, 1};
  float ageFraction() const { return lifetime > 0 ? age / lifetime : 1; }
};

class ParticleSystem : public Component {
 public:
  bool playOnAwake = false;  // plays each time the object is shown
  bool loop = false;         // keep emitting at emissionRate until Stop
  float duration = 1;        // seconds of emission at emissionRate when not looping
  int burstCount = 30;       // particles emitted at once by Play
  float emissionRate = 0;    // particles per second while emitting
  float startLifetime = 1;   // seconds
  float startSpeed = 5;      // units per second
  float startSize = 0.2f;    // units
  float variation = 0.3f;    // 0..1: random spread of lifetime, speed and size around the start values
  Color startColor{1, 1, 1, 1};
  std::vector<Color> colors;     // when not empty, each particle takes one of these at random
  Vector3 direction{0, 1, 0};    // local emission axis
  float spreadAngle = 180;       // degrees around the axis; 180 = every direction
  float gravityModifier = 0;     // x 9.81 units/s^2 downwards
  float drag = 0;                // fraction of speed lost per second
  float spin = 0;                // degrees per second, random sign
  bool fadeOut = true;           // alpha falls to 0 over the lifetime
  bool shrink = false;           // size falls to 0 over the lifetime
  bool additive = false;         // glow blending
  std::string texture = "soft";  // a sprite name (see SpriteRenderer)
  int maxParticles = 1000;
  bool useUnscaledTime = false;

  void Play();
  void Stop();  // stops emitting; live particles finish their lives
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  void Simulate(float dt);
  // The colour a particle is drawn with (start colour with the fade applied).
  Color DrawColor(const Particle& p) const;
  float DrawSize(const Particle& p) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float NextFloat();  // 0..1
  uint32_t rng_ = 0;
  bool emitting_ = false;
  float emitTime_ = 0, emitCarry_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace wr
