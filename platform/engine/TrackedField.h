#pragma once
// An editor-set value of a component that tells its component when it is given a different value, so
// that a system mirroring it (the 2D and 3D physics worlds) learns of a change where it happens instead
// of comparing every value of every component before each step. Reads convert to the value; assignments (from
// code, scene data, scripts and Instantiate alike) go through operator=. A vector's x and y can be read, not
// written: assign the whole vector.
//
// The owner declares `void FieldChanged()` (private is fine: it befriends TrackedField) and passes itself
// when it declares the field: `TrackedField<float, Rigidbody2D> mass{this, 1};`.
#include <type_traits>

#include "platform/engine/Math.h"

namespace wr {

template <class T, class Owner>
class TrackedField {
 public:
  TrackedField(Owner* owner, const T& value) : value_(value), owner_(owner) {}
  TrackedField(const TrackedField&) = delete;  // it belongs to its owner

  TrackedField& operator=(const TrackedField& other) { return *this = other.value_; }
  TrackedField& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      owner_->FieldChanged();
    }
    return *this;
  }
  // Bit masks (constraints) and counters.
  template <class U = T, std::enable_if_t<std::is_integral_v<U>, int> = 0>
  TrackedField& operator|=(U bits) {
    return *this = static_cast<T>(value_ | bits);
  }
  template <class U = T, std::enable_if_t<std::is_integral_v<U>, int> = 0>
  TrackedField& operator&=(U bits) {
    return *this = static_cast<T>(value_ & bits);
  }
  template <class U = T, std::enable_if_t<std::is_arithmetic_v<U>, int> = 0>
  TrackedField& operator+=(U delta) {
    return *this = static_cast<T>(value_ + delta);
  }
  template <class U = T, std::enable_if_t<std::is_arithmetic_v<U>, int> = 0>
  TrackedField& operator-=(U delta) {
    return *this = static_cast<T>(value_ - delta);
  }

  operator const T&() const { return value_; }
  const T& get() const { return value_; }

 private:
  T value_;
  Owner* owner_;
};

template <class Owner>
class TrackedField<Vector2, Owner> {
 public:
  // One coordinate, readable as a float.
  class Coordinate {
   public:
    operator float() const { return value_; }

   private:
    friend class TrackedField;
    explicit Coordinate(float v) : value_(v) {}
    Coordinate& operator=(const Coordinate&) = default;
    float value_;
  };

  TrackedField(Owner* owner, const Vector2& value) : x(value.x), y(value.y), owner_(owner) {}
  TrackedField(const TrackedField&) = delete;

  TrackedField& operator=(const TrackedField& other) { return *this = other.get(); }
  TrackedField& operator=(const Vector2& value) {
    if (x.value_ != value.x || y.value_ != value.y) {
      x.value_ = value.x;
      y.value_ = value.y;
      owner_->FieldChanged();
    }
    return *this;
  }

  operator Vector2() const { return get(); }
  Vector2 get() const { return {x.value_, y.value_}; }

  Coordinate x, y;

 private:
  Owner* owner_;
};

}  // namespace wr
