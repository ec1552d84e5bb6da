#include "platform/base/Random.h"

#include <algorithm>
#include <random>

#include <glm/geometric.hpp>

namespace wr::Random {
namespace {

// The std:: distributions are implementation-defined, so the mapping from the raw 32-bit words of
// mt19937 (whose sequence the standard fixes) to ranges is written out here: a seed then gives the
// same values with every compiler and library.
struct State {
  std::mt19937 engine;
  bool seeded = false;
};

State& GetState() {
  static State state;
  return state;
}
State& PresentationState() {
  static State state;
  return state;
}

// The generator the draws below use: the run's, unless a presentation draw is under way.
thread_local State* current = nullptr;

std::mt19937& Engine() {
  State& s = current ? *current : GetState();
  if (!s.seeded) {
    std::random_device device;
    s.engine.seed(device());
    s.seeded = true;
  }
  return s.engine;
}

// Uniform in [0, span) without modulo bias: words from the incomplete last block are drawn again.
uint32_t Below(uint64_t span) {
  constexpr uint64_t kWords = uint64_t{1} << 32;
  const uint64_t limit = kWords - kWords % span;
  uint64_t word = Engine()();
  while (word >= limit) word = Engine()();
  return static_cast<uint32_t>(word % span);
}

// Uniform on a grid of 2^24 + 1 points from 0 to 1, both ends included; 24 bits is what a float
// holds exactly in that range.
double Unit() {
  constexpr double kTop = double((1u << 24) - 1);
  return double(Engine()() >> 8) / kTop;
}

}  // namespace

int Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(int64_t{max} - int64_t{min});
  return static_cast<int>(int64_t{min} + Below(span));
}

float Range(float min, float max) {
  if (!(max > min)) return min;
  const double t = Unit();
  const double value = double(min) + (double(max) - double(min)) * t;
  return std::clamp(static_cast<float>(value), min, max);
}

float Value() {
  return static_cast<float>(Unit());
}

glm::vec3 InsideUnitSphere() {
  for (;;) {
    // Drawn one per statement: the order of evaluation of constructor arguments is unspecified.
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    const glm::vec3 p(x, y, z);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

void InitState(uint32_t seed) {
  State& s = GetState();
  s.engine.seed(seed);
  s.seeded = true;
}

namespace {
// Draws from the presentation generator for the scope of one call.
template <class F>
auto OnPresentation(F draw) {
  State* const previous = current;
  current = &PresentationState();
  auto value = draw();
  current = previous;
  return value;
}
}  // namespace

namespace Presentation {
int Range(int min, int max) {
  return OnPresentation([&] { return Random::Range(min, max); });
}
float Range(float min, float max) {
  return OnPresentation([&] { return Random::Range(min, max); });
}
glm::vec3 InsideUnitSphere() {
  return OnPresentation([] { return Random::InsideUnitSphere(); });
}
}  // namespace Presentation

}  // namespace wr::Random
