#pragma once
// Holds the mesh that the MeshRenderer on the same object draws.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/graphics/Mesh.h"

namespace wr {

class MeshFilter : public Component {
 public:
  // Shared with every filter that holds the same mesh (the built-ins are shared by name).
  std::shared_ptr<Mesh> sharedMesh;
  // This filter's own mesh: the shared one is copied on first use, so edits stay local.
  Mesh* mesh();
  void set_mesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    owned_ = false;
  }

 private:
  bool owned_ = false;
};

}  // namespace wr
