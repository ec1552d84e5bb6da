#pragma once
// The editor values of 3D colliders and rigidbodies are counted fields: the world compares its copies of
// them only in a step after one was written.
#include <cstdint>

#include "platform/engine/Watched.h"

namespace wr::detail {

struct PhysicsValues3D {
  static void Changed() { ++changes; }
  static inline uint64_t changes = 0;  // main thread only, like the components themselves
};

template <class T>
using Watched3D = Watched<T, PhysicsValues3D>;

}  // namespace wr::detail
