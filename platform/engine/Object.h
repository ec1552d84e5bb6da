#pragma once
// Base of everything that lives in a scene (objects and components), and the checked handle `Ref<T>`.
// A Ref turns null once its target is deleted, so a routine resumed after its object died, or an answer
// that arrives after a scene load, cannot touch freed memory.
#include <memory>
#include <string>

namespace wr {

class Engine;

class Object {
 public:
  Object() : life_(std::make_shared<char>(1)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Destroy has been called; the object is still usable until the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

  const std::weak_ptr<char>& lifeToken() const { return weakLife_; }

 protected:
  friend class Engine;
  bool destroyRequested_ = false;

 private:
  std::shared_ptr<char> life_;
  std::weak_ptr<char> weakLife_ = life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) life_ = p->lifeToken();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  // Null when the target was deleted.
  T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The raw address, valid or not; only for identity comparisons.
  T* address() const { return ptr_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace wr
