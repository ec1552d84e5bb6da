#pragma once
// One engine-wide seedable generator with the game's ranges.
#include <cstdint>

#include <glm/vec3.hpp>

namespace wr::Random {
// Integer range: min inclusive, max exclusive; returns min when max <= min.
int Range(int min, int max);
// Float range: both ends inclusive; returns min when max <= min.
float Range(float min, float max);
// Uniform in 0..1, both ends inclusive.
float Value();
// A point uniformly inside the unit sphere.
glm::vec3 InsideUnitSphere();
// Reseeds the generator; the same seed gives the same sequence on every machine.
void InitState(uint32_t seed);

// Draws for what only looks or sounds different (a sound's clip, the music's track, a coin's flight)
// come from a generator of their own, never seeded: a recorded run's sequence is then the same with
// sound and effects as in a replay without them.
namespace Presentation {
int Range(int min, int max);
float Range(float min, float max);
glm::vec3 InsideUnitSphere();
}  // namespace Presentation
}  // namespace wr::Random
