/*
 * Runs a particle effect on the CPU. Play resets the emission state and fires the burst; Update
 * then feeds the frame time to Simulate, which emits, ages and moves particles and finally removes
 * the expired ones. DrawColor and DrawSize work out the current look from a particle's age and
 * leave the particle unchanged. Start position and direction are read from the transform at
 * emission, and Simulate does not carry live particles along when the object moves.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace wr {
namespace {
uint32_t g_nextSeed = 0x9e3779b9u;
}

float ParticleSystem::NextFloat() {
  // Zero means not seeded yet. The shifts below could never leave zero, so the seed's lowest bit
  // is forced on; the shared counter gives each system a different sequence.
  if (rng_ == 0) {
    g_nextSeed = g_nextSeed * 1664525u + 1013904223u;
    rng_ = g_nextSeed | 1u;
  }
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps 24 bits, which a float holds exactly, so the result can be 0 but stays below 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
  // A one-shot system with no rate has only its burst to give, so it does not count as emitting.
  // Particles still alive from an earlier Play are kept.
  emitting_ = loop || emissionRate > 0;
  emitTime_ = 0;
  emitCarry_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() {
  emitting_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (!gameObject()) return;
  const Transform* t = transform();
  Vector3 origin = t->position();
  Vector3 axis =
      glm::length(direction) > 1e-6f ? glm::normalize(t->rotation() * direction) : Vector3{0, 1, 0};
  // Two directions across the axis for the cone.
  Vector3 side = std::fabs(axis.y) < 0.9f ? glm::normalize(glm::cross(axis, Vector3{0, 1, 0}))
                                          : glm::normalize(glm::cross(axis, Vector3{1, 0, 0}));
  // Axis, side and up are now perpendicular unit vectors. A nearly vertical axis is crossed with x
  // instead of y, as crossing parallel vectors gives a zero vector that cannot be normalised.
  Vector3 up = glm::cross(axis, side);
  float scale = t->lossyScale().x;
  // Particles beyond maxParticles are dropped, not held back for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    auto vary = [&](float v) { return v * (1 + variation * (NextFloat() * 2 - 1)); };
    // A direction uniformly spread over the cap of `spreadAngle` around the axis.
    float cosMax = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    // Equal steps in the cosine cover equal areas of the cap, whereas equal steps in the angle
    // would crowd the axis. At 90 degrees cosMax is 0, so a draw of 0.25 gives cz = 0.75.
    float cz = 1 - NextFloat() * (1 - cosMax);
    float sz = std::sqrt(std::max(0.0f, 1 - cz * cz));
    float phi = NextFloat() * 2 * Mathf::PI;
    Vector3 dir = axis * cz + side * (sz * std::cos(phi)) + up * (sz * std::sin(phi));
    Particle p;
    p.position = origin;
    p.velocity = dir * vary(startSpeed) * scale;
    // The floor keeps the lifetime positive even when a large variation pushes it to zero or
    // below.
    p.lifetime = std::max(0.01f, vary(startLifetime));
    p.size = vary(startSize) * scale;
    p.rotation = NextFloat() * 360;
    p.spin = spin * (NextFloat() < 0.5f ? -1.0f : 1.0f);
    p.color = colors.empty()
                  ? startColor
                  : colors[std::min(colors.size() - 1, static_cast<size_t>(NextFloat() * colors.size()))];
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  if (emitting_) {
    emitTime_ += dt;
    if (emissionRate > 0) {
      // The fraction carries over, so slow rates still emit at any frame rate: 10 per second at
      // 0.016 s adds 0.16 a step, and the seventh step reaches 1.12, emits one and keeps 0.12.
      emitCarry_ += emissionRate * dt;
      int n = static_cast<int>(emitCarry_);
      emitCarry_ -= static_cast<float>(n);
      Emit(n);
    }
    // Checked after emitting, so the step that reaches the duration still emits in full; live
    // particles carry on to their end.
    if (!loop && emitTime_ >= duration) emitting_ = false;
  }
  const Vector3 gravity{0, -9.81f * gravityModifier * (gameObject() ? transform()->lossyScale().y : 1.0f), 0};
  // Clamped at zero so that strong drag or a long step stops a particle instead of reversing it;
  // drag 2 over 0.1 s keeps 0.8 of the velocity.
  float keep = std::max(0.0f, 1 - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleSystem::DrawColor(const Particle& p) const {
  Color c = p.color;
  if (fadeOut) {
    // Full for the first half, then fading out.
    float f = p.ageFraction();
    // A fraction of 0.75 gives 1 - 0.25 * 2, half of the particle's own alpha.
    c.a *= f < 0.5f ? 1.0f : std::max(0.0f, 1 - (f - 0.5f) * 2);
  }
  return c;
}

float ParticleSystem::DrawSize(const Particle& p) const {
  return shrink ? p.size * std::max(0.0f, 1 - p.ageFraction()) : p.size;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // Unlike Stop, this also removes the live particles, so enabling the system again starts from
  // nothing.
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Update() {
  Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

WR_COMPONENT(ParticleSystem, t) {
  t.field("playOnAwake", &ParticleSystem::playOnAwake);
  t.field("loop", &ParticleSystem::loop);
  t.field("duration", &ParticleSystem::duration);
  t.field("burstCount", &ParticleSystem::burstCount);
  t.field("emissionRate", &ParticleSystem::emissionRate);
  t.field("startLifetime", &ParticleSystem::startLifetime);
  t.field("startSpeed", &ParticleSystem::startSpeed);
  t.field("startSize", &ParticleSystem::startSize);
  t.field("variation", &ParticleSystem::variation);
  t.field("startColor", &ParticleSystem::startColor);
  t.field("colors", &ParticleSystem::colors);
  t.field("direction", &ParticleSystem::direction);
  t.field("spreadAngle", &ParticleSystem::spreadAngle);
  t.field("gravityModifier", &ParticleSystem::gravityModifier);
  t.field("drag", &ParticleSystem::drag);
  t.field("spin", &ParticleSystem::spin);
  t.field("fadeOut", &ParticleSystem::fadeOut);
  t.field("shrink", &ParticleSystem::shrink);
  t.field("additive", &ParticleSystem::additive);
  t.field("texture", &ParticleSystem::texture);
  t.field("maxParticles", &ParticleSystem::maxParticles);
  t.field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
  t.method("Play", &ParticleSystem::Play);
  t.method("Stop", &ParticleSystem::Stop);
  t.method("Clear", &ParticleSystem::Clear);
  t.getter("isPlaying", [](const ParticleSystem& p) { return p.isPlaying(); });
  t.getter("particleCount", [](const ParticleSystem& p) { return p.particleCount(); });
}

}  // namespace wr
