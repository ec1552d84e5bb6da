/*
 * Cuts the stamp's disc or turned rectangle out of the region it is given, centred on its own
 * world position.
 */
#include "game/bonus/Stamp.h"

#include "game/bonus/RegionGenerator.h"
#include "platform/engine/Transform.h"

using namespace wr;

void Stamp::CutStamp(RegionGenerator* region) {
  if (!region) return;
  const Vector3 p = transform()->position();
  if (cutterType == CutterType::Circle) {
    region->Cut(p, radius);
    return;
  }
  // With size (2, 1), r is 1 long and u 0.5, so the corners lie 0.7 and 0.35 from the centre along
  // the two axes. They run around the outline from the upper left.
  const Vector3 r = transform()->right() * (size.x / 2), u = transform()->up() * (size.y / 2);
  region->Cut(p + 0.7f * (-r + u), p + 0.7f * (r + u), p + 0.7f * (r - u), p + 0.7f * (-r - u));
}

WR_COMPONENT(Stamp, t) {
  t.field("cutterType", &Stamp::cutterType);
  t.field("radius", &Stamp::radius);
  t.field("size", &Stamp::size);
}
