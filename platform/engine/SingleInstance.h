#pragma once
// The "one live copy that survives scene loads" pattern of the long-lived components (the online
// controller, the ad adapter and facade, the bonus loader): the first copy becomes the instance and its
// object is kept across loads; a later copy (the same object placed again by a reloaded scene) destroys its
// own object at the end of the frame.
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace wr {

// Call from Awake. Returns true for the live instance, false for a copy that is on its way out (its
// callbacks should do nothing more). An instance whose object is being destroyed gives way.
template <class T>
bool KeepSingleInstance(Ref<T>& instance, T* self) {
  if (!instance || instance.get() == self || instance->gameObject()->destroyRequested()) {
    instance = self;
    if (Engine* engine = Engine::Current()) engine->DontDestroyOnLoad(self->gameObject());
    return true;
  }
  Destroy(self->gameObject());
  return false;
}

}  // namespace wr
