#pragma once
// A component: data plus the lifecycle callbacks the engine calls (see the table in ARCHITECTURE.md and the
// frame order in Engine.cpp). Every component may override any callback; the defaults do nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wr {

class GameObject;
class Transform;
struct TypeInfo;
// Contact payloads, defined by the physics layers.
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;

// The per-frame callbacks, as bits: the frame walks a component only for the ones its type overrides.
enum FrameCallbacks : uint8_t {
  kFixedUpdateCallback = 1,
  kUpdateCallback = 2,
  kLateUpdateCallback = 4,
  kAllFrameCallbacks = 7,
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool isActiveAndEnabled() const;

  const TypeInfo* typeInfo() const { return typeInfo_; }
  // The registered type name ("SnakeController"), or "" for unregistered types.
  const std::string& typeName() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Routines belong to this component: they stop when its object is switched off or destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  // Delayed calls by registered operation name, on game time.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float firstDelay, float repeatEvery);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  // Contacts, reported after the physics step.
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

  // Which of FixedUpdate, Update and LateUpdate type T overrides, seen from its declarations. A type
  // whose callback cannot be seen from outside (declared private, overloaded) counts as overriding.
  template <class T>
  static constexpr uint8_t FrameCallbacksOf() {
    return Overrides<T, kFixedUpdateCallback>() | Overrides<T, kUpdateCallback>() |
           Overrides<T, kLateUpdateCallback>();
  }
  uint8_t frameCallbacks() const { return frameCallbacks_; }

  // A number-like id of a concrete component type (an address), compared instead of type names.
  template <class T>
  static const void* TypeIdOf() {
    static const char id = 0;
    return &id;
  }
  // The id of this component's own type, or null when it was made without one.
  const void* typeId() const { return typeId_; }

 protected:
  Component() = default;

 private:
  template <class T, uint8_t Bit>
  static constexpr uint8_t Overrides() {
    using Base = void (Component::*)();
    if constexpr (Bit == kFixedUpdateCallback) {
      if constexpr (requires { &T::FixedUpdate; })
        return std::is_same_v<decltype(&T::FixedUpdate), Base> ? 0 : Bit;
      return Bit;
    } else if constexpr (Bit == kUpdateCallback) {
      if constexpr (requires { &T::Update; }) return std::is_same_v<decltype(&T::Update), Base> ? 0 : Bit;
      return Bit;
    } else {
      if constexpr (requires { &T::LateUpdate; })
        return std::is_same_v<decltype(&T::LateUpdate), Base> ? 0 : Bit;
      return Bit;
    }
  }

  friend class Engine;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool dead_ = false;
  uint8_t frameCallbacks_ = kAllFrameCallbacks;
  const void* typeId_ = nullptr;
};

}  // namespace wr
