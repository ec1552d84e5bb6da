/*
 * Registers TextMesh's public members as scene-data fields, keyed by the quoted names; line height
 * is derived, so it has none.
 */
#include "platform/graphics/TextMesh.h"

#include "platform/engine/Reflection.h"

namespace wr {

WR_COMPONENT(TextMesh, t) {
  t.field("text", &TextMesh::text);
  t.field("characterSize", &TextMesh::characterSize);
  t.field("fontSize", &TextMesh::fontSize);
  t.field("color", &TextMesh::color);
  t.field("anchor", &TextMesh::anchor);
  t.field("bold", &TextMesh::bold);
}

}  // namespace wr
