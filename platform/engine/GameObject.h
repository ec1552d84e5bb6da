#pragma once
// An object of a scene: name, tag, layer, active flag, a transform (always its first component) and an
// ordered list of further components. Objects are created and destroyed through the Engine.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace wr {

class GameObject final : public Object {
 public:
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) {
    layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    ++layerChanges_;
  }
  // Counts every set_layer of any object (main thread only), for systems that mirror layers.
  static uint64_t layerChangeCount() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  // Own flag and every parent's; always false for templates.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool isTemplate() const { return isTemplate_; }
  // Destroyed and about to be deleted.
  bool isDestroyed() const { return dead_; }

  Transform* transform() const { return transform_; }

  template <class T>
  T* AddComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    static_cast<Component*>(raw)->frameCallbacks_ = Component::FrameCallbacksOf<T>();
    static_cast<Component*>(raw)->typeId_ = Component::TypeIdOf<T>();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(const TypeInfo& type);

  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_final_v<T>) {
      // No type derives from T: its id tells, without a cast that compares type names.
      const void* id = Component::TypeIdOf<T>();
      bool untyped = false;
      for (const auto& c : components_) {
        if (c->typeId_ == id) return static_cast<T*>(c.get());
        untyped |= !c->typeId_;
      }
      if (!untyped) return nullptr;
    }
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Searches this object, then its descendants depth-first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      GameObject* go = child->gameObject();
      if (!includeInactive && !go->activeSelf()) continue;
      if (auto* t = go->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Searches this object, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
  }
  // By registered type name.
  Component* GetComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // "Parent/Child/Name" from the root of the hierarchy.
  std::string path() const;
  bool survivesLoads() const { return survivesLoads_; }

 private:
  friend class Engine;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);

  Engine* engine_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool survivesLoads_ = false;
  bool dead_ = false;     // destroyed; deleted at the next compaction
  bool loading_ = false;  // being built from data or cloned: no callbacks until it is finished
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace wr
