/*
 * Gives the filter a mesh of its own: an empty one if none is set, else a single clone.
 */
#include "platform/graphics/MeshFilter.h"

namespace wr {

Mesh* MeshFilter::mesh() {
  if (!sharedMesh) {
    sharedMesh = std::make_shared<Mesh>("Mesh");
    owned_ = true;
  } else if (!owned_) {
    sharedMesh = sharedMesh->Clone();
    owned_ = true;
  }
  return sharedMesh.get();
}

WR_COMPONENT(MeshFilter, t) {
  t.field("mesh", &MeshFilter::sharedMesh);
}

}  // namespace wr
