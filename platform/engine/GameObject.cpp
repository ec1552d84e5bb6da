/*
 * Both ways of adding a component end in Attach, which takes ownership, links the component to its
 * object and reports it to the engine; lookup by name relies on the type info set there.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

namespace wr {

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  // While loading_ is set only the flag changes, so no callback reaches a half-built object.
  if (engine_ && !loading_) engine_->OnActiveChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  // The templated AddComponent sets no type info, so it is found by dynamic type.
  if (!c->typeInfo_) c->typeInfo_ = TypeRegistry::Get().Find(std::type_index(typeid(*c)));
  components_.push_back(std::move(component));
  if (engine_) engine_->ComponentAdded(c);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  auto c = type.create();
  c->typeInfo_ = &type;
  c->frameCallbacks_ = type.frameCallbacks;
  c->typeId_ = type.typeId;
  Component* raw = c.get();
  Attach(std::move(c));
  return raw;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  // Climbing the base types lets a base's name find a derived component.
  for (const auto& c : components_)
    for (const TypeInfo* t = c->typeInfo(); t; t = t->baseInfo())
      if (t->name == typeName) return c.get();
  return nullptr;
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject()->name() + "/" + p;
  return p;
}

}  // namespace wr
