#pragma once
// A change notification with a value: calls bound in scene data (run without the value, like a CallList)
// and listeners added by code (given the new value).
// Scene data: the CallList form, [{"target": "Canvas/Panel", "component": "X", "method": "Y", "args": []}].
#include <functional>
#include <vector>

#include "platform/engine/ReflectionCodecs.h"

namespace wr {

template <class T>
class ValueEvent {
 public:
  void AddListener(std::function<void(const T&)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke(const T& value) const {
    calls.Invoke();
    auto copy = listeners_;  // a listener may change the list
    for (auto& fn : copy) fn(value);
  }
  size_t listenerCount() const { return listeners_.size(); }
  CallList calls;

 private:
  std::vector<std::function<void(const T&)>> listeners_;
};

template <class T>
struct FieldCodec<ValueEvent<T>> {
  static bool Read(const Json& j, ValueEvent<T>& out, LoadContext& ctx, std::string& err) {
    return FieldCodec<CallList>::Read(j, out.calls, ctx, err);
  }
  static Json Write(const ValueEvent<T>& e) { return FieldCodec<CallList>::Write(e.calls); }
  static void Remap(ValueEvent<T>& e, const CloneMap& m) { FieldCodec<CallList>::Remap(e.calls, m); }
};

}  // namespace wr
