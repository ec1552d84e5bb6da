/*
 * Gives the renderer its own material on first request, a clone of the shared one or a new one,
 * and returns that same object until another is set.
 */
#include "platform/graphics/MeshRenderer.h"

namespace wr {

Material* MeshRenderer::material() {
  if (!sharedMaterial) {
    sharedMaterial = std::make_shared<Material>("Default");
    ownsMaterial_ = true;
  } else if (!ownsMaterial_) {
    sharedMaterial = sharedMaterial->Clone();
    ownsMaterial_ = true;
  }
  return sharedMaterial.get();
}

WR_COMPONENT(MeshRenderer, t) {
  t.field("material", &MeshRenderer::sharedMaterial);
  t.field("receiveShadows", &MeshRenderer::receiveShadows);
  t.field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace wr
