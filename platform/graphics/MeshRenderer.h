#pragma once
// Draws the MeshFilter's mesh on the same object with a material, lit by the scene's directional light.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/graphics/Material.h"

namespace wr {

class MeshRenderer : public Component {
 public:
  // Shared: recolouring it recolours every renderer that holds it.
  std::shared_ptr<Material> sharedMaterial;
  bool receiveShadows = true;
  bool castShadows = true;

  // This renderer's own material: the shared one is copied on first use (then this renderer no longer
  // follows changes of the shared one). With no material, a white one is made.
  Material* material();
  void set_material(std::shared_ptr<Material> m) {
    sharedMaterial = std::move(m);
    ownsMaterial_ = false;
  }

 private:
  bool ownsMaterial_ = false;
};

}  // namespace wr
