/*
 * Registers the picture's settings for scene data on top of those of Graphic.
 */
#include "platform/ui/Image.h"

#include "platform/engine/Reflection.h"
#include "platform/graphics/Property.h"

namespace wr {

WR_COMPONENT(Image, t) {
  t.base<Graphic>();
  t.field("sprite", &Image::sprite);
  t.field("imageType", &Image::type);  // "type" names the component in scene data
  t.field("fillMethod", &Image::fillMethod);
  t.field("fillOrigin", &Image::fillOrigin);
  t.field("fillClockwise", &Image::fillClockwise);
  t.field("preserveAspect", &Image::preserveAspect);
  t.field("cornerRadius", &Image::cornerRadius);
  t.field("borderWidth", &Image::borderWidth);
  t.field("borderColor", &Image::borderColor);
  t.field("shadowSize", &Image::shadowSize);
  t.field("shadowColor", &Image::shadowColor);
  t.field("gradient", &Image::gradient);
  // Goes through the accessors instead of a plain field because the stored value is private and
  // the setter clamps it: writing 1.5 stores 1, writing -0.2 stores 0.
  AddProperty<Image, float>("fillAmount", &Image::fillAmount, &Image::set_fillAmount);
}

}  // namespace wr
