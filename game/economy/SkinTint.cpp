/*
 * Polls the named material's base colour and copies it to the Image on the same object.
 */
#include "game/economy/SkinTint.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Materials.h"
#include "platform/ui/Image.h"

using namespace wr;

void SkinTint::Apply() {
  Image* img = GetComponent<Image>();
  if (!img) return;
  if (!looked_) {
    looked_ = true;
    found_ = Materials::Get(material);
  }
  if (!found_) return;
  Color c = found_->GetColor("_BaseColor");
  // Only red, green and blue come from the material, so a fade on the image keeps its alpha.
  c.a = img->color.a;
  img->color = c;
}

WR_COMPONENT(SkinTint, t) {
  t.field("material", &SkinTint::material);
}
