#pragma once
// Base of the bonus game's scene-wide managers: one registered instance per type T, read through
// Instance(). A second copy logs an error and lives on unregistered (it is not used). Overrides of Awake
// and OnDestroy call these first.
#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

template <class T>
class Singleton : public wr::Component {
 public:
  static T* Instance() { return instance.get(); }
  // True while an instance is registered (and alive).
  static bool IsInitialized() { return static_cast<bool>(instance); }

  void Awake() override {
    if (instance && instance.get() != static_cast<T*>(this)) {
      wr::Log::Error("[Singleton] Trying to instantiate a second instance of a singleton class");
      return;
    }
    instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance.get() == static_cast<T*>(this)) instance = nullptr;
  }

 protected:
  static inline wr::Ref<T> instance;
};
