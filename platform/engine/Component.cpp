/*
 * Gives components their link to the object they sit on and to the running engine. Object queries
 * are passed to the GameObject, while routines and delayed calls are handed to the current Engine
 * with this component as their owner. The component itself holds no timers or routines, so the
 * engine must exist before those calls are made.
 */
#include "platform/engine/Component.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Reflection.h"

namespace wr {

Component::~Component() = default;

// Call it only from inside a catch block: the bare throw raises the current exception again to
// learn its type, and without one the program terminates.
void LogEscapedException(const std::string& where) noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      Log::Error("Exception in " + where + ": " + e.what());
    } catch (...) {
      Log::Error("Exception in " + where + ": unknown exception");
    }
  } catch (...) {  // logging itself failed (out of memory): nothing more to do
  }
}

// Builds the place named in the log, such as "SnakeController.Update on 'path'", with "?" when the
// component has no object.
std::string CallbackWhere(const Component& component, const char* callback) {
  return component.typeName() + "." + callback + " on '" +
         (component.gameObject() ? component.gameObject()->path() : std::string("?")) + "'";
}

Transform* Component::transform() const {
  return gameObject_ ? gameObject_->transform() : nullptr;
}
const std::string& Component::name() const {
  return gameObject_->name();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

const std::string& Component::typeName() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string empty;
  return typeInfo_ ? typeInfo_->name : empty;
}

// Setting the same value again does nothing, so the engine hears only real changes. Without an
// engine or an object, just the flag changes.
void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (Engine* e = Engine::Current(); e && gameObject_) e->OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
  return Engine::Current()->StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(const Coroutine& routine) {
  Engine::Current()->StopRoutine(routine);
}
void Component::StopAllCoroutines() {
  Engine::Current()->StopRoutinesOf(this);
}

void Component::Invoke(std::string_view method, float delay) {
  Engine::Current()->AddInvoke(this, method, delay, 0);
}
void Component::InvokeRepeating(std::string_view method, float firstDelay, float repeatEvery) {
  // Invoke passes 0 as the period of a single call, so a period of zero or less is raised to
  // 0.0001 here to remain a repeating one.
  Engine::Current()->AddInvoke(this, method, firstDelay, repeatEvery > 0 ? repeatEvery : 0.0001f);
}
void Component::CancelInvoke(std::string_view method) {
  Engine::Current()->CancelInvokes(this, method);
}
void Component::CancelInvoke() {
  Engine::Current()->CancelInvokes(this, "");
}
bool Component::IsInvoking(std::string_view method) const {
  return Engine::Current()->IsInvoking(this, method);
}

}  // namespace wr
