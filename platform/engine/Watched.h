#pragma once
// A field whose every write is counted, for a system that mirrors it into a library: the system compares
// its copies only after the count moved, instead of every frame. It reads and writes like the plain field
// it replaces (`collider.isTrigger = true`, `float r = sphere.radius`); where a template needs the value
// itself (glm arithmetic, comparisons of vectors), use `get()`.
//
// `Counter` is a type with `static void Changed()`; one counter serves all fields of one system.
namespace wr {

template <class T, class Counter>
class Watched {
 public:
  Watched() = default;
  Watched(const T& value) : value_(value) {}  // NOLINT(google-explicit-constructor): a field's initialiser
  Watched(const Watched& other) = default;

  Watched& operator=(const T& value) {
    value_ = value;
    Counter::Changed();
    return *this;
  }
  Watched& operator=(const Watched& other) { return *this = other.value_; }

  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
  const T& get() const { return value_; }

 private:
  T value_{};
};

}  // namespace wr
