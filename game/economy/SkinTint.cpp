#include "game/economy/SkinTint.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Materials.h"
#include "platform/ui/Image.h"

using namespace wr;

void SkinTint::Apply() {
  Image* img = GetComponent<Image>();
  if (!img) return;
  std::shared_ptr<Material> m = Materials::Find(material);
  if (!m) m = Materials::Get(material);
  if (!m) return;
  Color c = m->GetColor("_BaseColor");
  c.a = img->color.a;
  img->color = c;
}

WR_COMPONENT(SkinTint, t) {
  t.field("material", &SkinTint::material);
}
