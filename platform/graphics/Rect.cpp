/*
 * Lets scene data read and write a Rect as four numbers.
 */
#include "platform/graphics/Rect.h"

#include "platform/engine/ReflectionCodecs.h"

namespace wr {

template <>
struct FieldCodec<Rect> {
  static bool Read(const Json& j, Rect& out, LoadContext&, std::string& err) {
    // Fills four floats from x onwards, so Rect must keep this field order.
    return detail::ReadFloats(j, &out.x, 4, err);
  }
  static Json Write(const Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }
  static void Remap(Rect&, const CloneMap&) {}
};

const ValueCodec& CodecOf<Rect>::get() {
  return CodecThroughFieldCodec<Rect>();
}
}  // namespace wr
