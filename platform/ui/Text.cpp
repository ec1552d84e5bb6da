/*
 * Registers the text label with reflection: it takes over the fields of Graphic, then binds a key
 * string to each public member, so renaming a member leaves its key unchanged.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Reflection.h"

namespace wr {

WR_COMPONENT(Text, t) {
  t.base<Graphic>();
  t.field("text", &Text::text);
  t.field("fontSize", &Text::fontSize);
  t.field("bold", &Text::bold);
  t.field("alignment", &Text::alignment);
  t.field("horizontalOverflow", &Text::horizontalOverflow);
  t.field("lineSpacing", &Text::lineSpacing);
  t.field("outlineWidth", &Text::outlineWidth);
  t.field("outlineColor", &Text::outlineColor);
  t.field("shadowOffset", &Text::shadowOffset);
  t.field("shadowColor", &Text::shadowColor);
}

}  // namespace wr
