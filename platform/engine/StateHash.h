#pragma once
// A hash of the world's state after a frame, for determinism checks: every live object's name, tag,
// active flag and world pose (exact bits), in creation order, and the engine's game time and frame
// count. Two runs that hash alike at every frame moved every object the same way.
#include <cstdint>

namespace wr {

class Engine;

uint64_t HashWorldState(const Engine& engine);

}  // namespace wr
