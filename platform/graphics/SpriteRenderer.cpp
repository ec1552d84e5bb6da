/*
 * Registers SpriteRenderer's public members as scene-data fields; the quoted names are the keys,
 * so renaming one also changes what scene data has to say.
 */
#include "platform/graphics/SpriteRenderer.h"

#include "platform/engine/Reflection.h"

namespace wr {

WR_COMPONENT(SpriteRenderer, t) {
  t.field("sprite", &SpriteRenderer::sprite);
  t.field("color", &SpriteRenderer::color);
  t.field("size", &SpriteRenderer::size);
  t.field("flipX", &SpriteRenderer::flipX);
  t.field("flipY", &SpriteRenderer::flipY);
  t.field("sortingOrder", &SpriteRenderer::sortingOrder);
  t.field("receiveShadows", &SpriteRenderer::receiveShadows);
  t.field("castShadows", &SpriteRenderer::castShadows);
}

}  // namespace wr
