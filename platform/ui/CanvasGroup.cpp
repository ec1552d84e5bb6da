/*
 * Answers how faded, interactive or tappable an object is by walking from it up through its
 * parents and combining the enabled groups found on the way. The queries keep no cache, so each
 * call reads the current fields. Enabling, disabling or destroying a group reports a change to
 * RaycastTargets.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RaycastTargets.h"

namespace wr {

float CanvasGroup::AlphaOf(const GameObject* go) {
  float a = 1;
  // The walk starts at the object itself: an alpha of 0.5 here and 0.5 on a parent gives 0.25, and
  // with no group the result stays 1.
  for (const Transform* t = go->transform(); t; t = t->parent())
    if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
  for (const Transform* t = go->transform(); t; t = t->parent())
    if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
      return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
  for (const Transform* t = go->transform(); t; t = t->parent())
    if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts)
      return false;
  return true;
}

CanvasGroup::~CanvasGroup() {
  RaycastTargets::MarkChanged();
}
void CanvasGroup::OnEnable() {
  RaycastTargets::MarkChanged();
}
void CanvasGroup::OnDisable() {
  RaycastTargets::MarkChanged();
}

WR_COMPONENT(CanvasGroup, t) {
  t.field("alpha", &CanvasGroup::alpha);
  t.field("interactable", &CanvasGroup::interactable);
  t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace wr
