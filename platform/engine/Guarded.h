#pragma once
// One way for every call into game code (component callbacks, routines, delayed calls, contact
// handlers): whatever it throws is caught, logged as "Exception in <where>: <what>", and the frame goes
// on. `where` is only worked out when something was thrown.
#include <string>
#include <utility>

namespace wr {

class Component;

// Inside a catch block: logs the exception being handled as thrown from `where`.
void LogEscapedException(const std::string& where) noexcept;
// "<Type>.<callback> on '<object path>'".
std::string CallbackWhere(const Component& component, const char* callback);

template <class F>
void Guarded(const Component& component, const char* callback, F&& fn) noexcept {
  try {
    std::forward<F>(fn)();
  } catch (...) {
    LogEscapedException(CallbackWhere(component, callback));
  }
}

}  // namespace wr
