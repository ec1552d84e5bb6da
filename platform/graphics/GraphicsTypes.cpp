/*
 * Keeps the component types of this folder in one list and expands it twice, first to declare
 * their registration entries and then to call them, so both uses stay in step.
 */
#include "platform/graphics/GraphicsTypes.h"

#include "platform/engine/Reflection.h"

#define WR_GRAPHICS_TYPES(C, S) \
  C(Animator)                   \
  C(Camera)                     \
  C(Light)                      \
  C(MeshFilter)                 \
  C(MeshRenderer)               \
  C(ParticleSystem)             \
  C(RenderSettings)             \
  C(SpriteRenderer)             \
  C(TextMesh)

WR_DECLARE_ENTRIES(WR_GRAPHICS_TYPES)

namespace wr {

void RegisterGraphicsTypes() {
  if (!::wr::FirstRegistration(&RegisterGraphicsTypes)) return;
  WR_CALL_ENTRIES(WR_GRAPHICS_TYPES)
}

}  // namespace wr
