/*
 * Turns a picture name into RGBA pixels computed from formulas, with no image file behind them.
 * Make looks the name up through ShapeFor, which returns a function giving the colour at one
 * point, and Render samples that function over the pixel grid. The shape functions are built from
 * a few shared tests: signed distances (negative inside), a star test and a triangle test. Nothing
 * is kept between calls, so a name gives the same picture each time.
 */
#include "platform/render/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace wr {
namespace {

// Channels run 0..1 and are not premultiplied; Render does the weighting by alpha.
struct C {
  float r, g, b, a;
};

// Shapes are written as functions of (x, y) in -1..1 (y up) returning a colour with coverage in alpha.
using ShapeFn = std::function<C(float, float)>;

// Needs a non-empty f, since calling an empty std::function throws; Make checks that first.
RgbaImage Render(int size, const ShapeFn& f) {
  RgbaImage img;
  img.width = img.height = size;
  img.pixels.resize(static_cast<size_t>(size) * size * 4);
  constexpr int kSub = 4;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          // Samples sit at the centres of a 4 x 4 grid inside the pixel. With size 128 the first u
          // is 0.125 / 128 * 2 - 1, about -0.998. The next line flips the axis, because row 0 is
          // the top while shapes have y up.
          float u = ((x + (sx + 0.5f) / kSub) / size) * 2 - 1;
          float v = 1 - ((y + (sy + 0.5f) / kSub) / size) * 2;
          C c = f(u, v);
          // Premultiply while averaging so that edges keep their colour.
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      uint8_t* p = img.pixels.data() + (static_cast<size_t>(y) * size + x) * 4;
      float n = kSub * kSub;
      float alpha = a / n;
      auto ch = [&](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      // Colour is divided by the summed alpha, not by the sample count, so a white shape's edge
      // pixels stay pure white and only alpha fades: 8 of 16 samples inside give alpha 0.5, stored
      // as 128. A pixel with no coverage would divide by zero, so it becomes transparent white.
      p[0] = ch(a > 0 ? r / a : 1);
      p[1] = ch(a > 0 ? g / a : 1);
      p[2] = ch(a > 0 ? b / a : 1);
      p[3] = ch(alpha);
    }
  return img;
}

C White(bool inside) {
  return {1, 1, 1, inside ? 1.0f : 0.0f};
}

float Len(float x, float y) {
  return std::sqrt(x * x + y * y);
}

// Signed distance to a rounded box of half size (hx, hy) and radius r.
float RoundBox(float x, float y, float hx, float hy, float r) {
  // On a box of half size 0.98 with radius 0.35, the point (1, 0) gives qx 0.37 and qy -0.63, so
  // the result is 0.37 - 0.35 = 0.02, just outside.
  float qx = std::fabs(x) - hx + r, qy = std::fabs(y) - hy + r;
  return Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A five-pointed star (a ten-vertex polygon, one tip straight up), by the even-odd rule.
bool InStar(float x, float y, float outer, float inner) {
  float px[10], py[10];
  for (int k = 0; k < 10; ++k) {
    // Vertices step by 36 degrees from straight up, the even ones on the outer radius and the odd
    // ones on the inner.
    float a = 3.14159265f / 2 + k * 3.14159265f / 5;
    float r = k % 2 == 0 ? outer : inner;
    px[k] = r * std::cos(a);
    py[k] = r * std::sin(a);
  }
  bool in = false;
  // j trails i and starts at 9, which closes the polygon. Comparing both ends with y first skips
  // horizontal edges, so the division never sees a zero height.
  for (int i = 0, j = 9; i < 10; j = i++)
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) in = !in;
  return in;
}

bool InTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
  auto side = [](float px, float py, float x1, float y1, float x2, float y2) {
    return (px - x2) * (y1 - y2) - (x1 - x2) * (py - y2);
  };
  float d1 = side(x, y, ax, ay, bx, by), d2 = side(x, y, bx, by, cx, cy), d3 = side(x, y, cx, cy, ax, ay);
  // A point is inside when its three side values do not mix signs, so either winding of the
  // corners works and points on an edge count as inside.
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  // The clamp holds the nearest point between the two ends, which gives strokes round caps. The
  // ends must differ, or this divides by zero.
  float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return Len(px - dx * h, py - dy * h);
}

// t is not clamped here; callers keep it within 0..1.
C Mix(C a, C b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

C Coin(float x, float y) {
  float d = Len(x, y);
  if (d > 0.96f) return {0, 0, 0, 0};
  C rim{0.80f, 0.52f, 0.05f, 1}, face{1.0f, 0.80f, 0.18f, 1}, shine{1, 0.95f, 0.6f, 1};
  if (d > 0.80f) return rim;
  if (d > 0.72f) return {0.93f, 0.66f, 0.1f, 1};
  C c = Mix(face, shine, std::clamp((x * -0.5f + y * 0.8f) * 0.6f + 0.2f, 0.0f, 1.0f));
  // Adding 0.03 to y moves the star down, so it spans about 0.42 to -0.39 and sits nearly centred.
  if (InStar(x, y + 0.03f, 0.45f, 0.2f)) c = Mix(c, rim, 0.55f);
  return c;
}

// Signed distance to the key: a bow ring at the upper left, a shaft towards the lower right, two teeth.
float KeyDistance(float x, float y) {
  float ring = std::fabs(Len(x + 0.42f, y - 0.42f) - 0.3f);
  float shaft = SegmentDistance(x, y, -0.2f, 0.2f, 0.75f, -0.75f);
  float tooth1 = SegmentDistance(x, y, 0.42f, -0.42f, 0.62f, -0.22f);
  float tooth2 = SegmentDistance(x, y, 0.6f, -0.6f, 0.8f, -0.4f);
  // The smallest distance joins the parts into one shape. The bow covers radii 0.19 to 0.41, and
  // the shaft's cap stops short of its hole.
  return std::min({ring - 0.11f, shaft - 0.1f, tooth1 - 0.08f, tooth2 - 0.08f});
}

C Key(float x, float y) {
  C gold{1.0f, 0.78f, 0.15f, 1}, dark{0.78f, 0.5f, 0.05f, 1};
  float d = KeyDistance(x, y);
  if (d > 0) return {0, 0, 0, 0};
  return d > -0.04f ? dark : gold;
}

C Chest(float x, float y) {
  C wood{0.62f, 0.34f, 0.14f, 1}, woodDark{0.45f, 0.23f, 0.09f, 1}, band{1.0f, 0.78f, 0.2f, 1};
  if (RoundBox(x, y + 0.1f, 0.85f, 0.62f, 0.12f) > 0) return {0, 0, 0, 0};
  // The lid lightens upwards from 0.12; at the box's top, y = 0.52, the mix reaches 0.6. Later
  // lines paint over earlier ones, so their order decides what shows.
  C c = y > 0.12f ? Mix(wood, {0.74f, 0.43f, 0.18f, 1}, (y - 0.12f) * 1.5f) : wood;
  if (std::fabs(y - 0.1f) < 0.05f) c = woodDark;                               // lid seam
  if (std::fabs(x + 0.55f) < 0.08f || std::fabs(x - 0.55f) < 0.08f) c = band;  // bands
  if (RoundBox(x, y - 0.02f, 0.13f, 0.17f, 0.05f) < 0) c = band;               // lock
  if (Len(x, y + 0.02f) < 0.045f) c = woodDark;
  return c;
}

C Gem(float x, float y) {
  C light{0.55f, 0.85f, 1, 1}, mid{0.2f, 0.55f, 0.95f, 1}, dark{0.1f, 0.3f, 0.75f, 1};
  // Covers the whole outline: the point below y = 0.25 and the crown above it, which narrows from
  // half width 0.9 to 0.495.
  bool top = InTriangle(x, y, -0.9f, 0.25f, 0.9f, 0.25f, 0, -0.9f) ||
             (y >= 0.25f && y <= 0.7f && std::fabs(x) <= 0.9f - (y - 0.25f) * 0.9f);
  if (!top) return {0, 0, 0, 0};
  if (y > 0.25f) return std::fabs(x) < 0.3f ? light : mid;
  return x < 0 ? mid : dark;
}

// Sats: an orange coin with a white lightning bolt, so it never reads as the gold game coin.
C Sats(float x, float y) {
  float d = Len(x, y);
  if (d > 0.96f) return {0, 0, 0, 0};
  C rim{0.78f, 0.36f, 0.02f, 1}, face{0.98f, 0.56f, 0.1f, 1}, shine{1, 0.72f, 0.35f, 1};
  if (d > 0.80f) return rim;
  C c = Mix(face, shine, std::clamp((x * -0.5f + y * 0.8f) * 0.6f + 0.2f, 0.0f, 1.0f));
  bool bolt = InTriangle(x, y, 0.18f, 0.62f, -0.34f, -0.06f, 0.08f, -0.02f) ||
              InTriangle(x, y, -0.08f, 0.04f, 0.34f, 0.06f, -0.16f, -0.62f);
  return bolt ? C{1, 1, 1, 1} : c;
}

// Bonus money: a green banknote with a round seal in its middle.
C Cash(float x, float y) {
  if (RoundBox(x, y, 0.94f, 0.56f, 0.1f) > 0) return {0, 0, 0, 0};
  C paper{0.3f, 0.72f, 0.4f, 1}, dark{0.14f, 0.46f, 0.24f, 1}, light{0.72f, 0.95f, 0.74f, 1};
  // The border is the outermost 0.08 of the note; the next line draws a 0.035 wide frame further
  // in.
  if (RoundBox(x, y, 0.94f, 0.56f, 0.1f) > -0.08f) return dark;
  if (RoundBox(x, y, 0.78f, 0.4f, 0.06f) > -0.035f && RoundBox(x, y, 0.78f, 0.4f, 0.06f) <= 0) return light;
  float r = Len(x, y);
  if (r < 0.3f) return r > 0.22f ? dark : light;
  // Folding x with fabs draws two dots, at -0.58 and 0.58, from one test.
  if (Len(std::fabs(x) - 0.58f, y) < 0.08f) return dark;
  return paper;
}

// An empty key slot: the key's outline only.
C KeyOutline(float x, float y) {
  float d = KeyDistance(x, y);
  return White(d <= 0 && d > -0.06f);
}

ShapeFn ShapeFor(std::string_view n) {
  if (n == "square") return [](float, float) { return White(true); };
  if (n == "rounded") return [](float x, float y) { return White(RoundBox(x, y, 0.98f, 0.98f, 0.35f) <= 0); };
  if (n == "circle") return [](float x, float y) { return White(Len(x, y) <= 0.97f); };
  if (n == "ring")
    return [](float x, float y) {
      float d = Len(x, y);
      return White(d <= 0.97f && d >= 0.75f);
    };
  if (n == "clock")  // the earnings history: a dial with its hands at ten past ten
    return [](float x, float y) {
      const float d = Len(x, y);
      const float hands =
          std::min(SegmentDistance(x, y, 0, 0, 0.0f, 0.62f), SegmentDistance(x, y, 0, 0, 0.42f, 0.12f));
      return White((d <= 0.97f && d >= 0.78f) || hands <= 0.1f);
    };
  if (n == "soft")
    return [](float x, float y) {
      float d = Len(x, y);
      // Corners lie up to 1.41 from the centre, where pow would get a negative base and return
      // NaN, hence the cut at 1. Halfway out alpha is about 0.33.
      float a = d >= 1 ? 0.0f : std::pow(1 - d, 1.6f);
      return C{1, 1, 1, a};
    };
  if (n == "star") return [](float x, float y) { return White(InStar(x, y - 0.04f, 0.96f, 0.42f)); };
  if (n == "heart")
    return [](float x, float y) {
      // The classic implicit heart curve, scaled into the square.
      float u = x * 1.25f, v = (y + 0.1f) * 1.25f;
      // On the vertical axis u is 0, so the test reduces to k <= 0 and the heart spans y from -0.9
      // to 0.7.
      float k = u * u + v * v - 1;
      return White(k * k * k - u * u * v * v * v <= 0);
    };
  if (n == "diamond") return [](float x, float y) { return White(std::fabs(x) + std::fabs(y) <= 0.96f); };
  if (n == "triangle")
    return [](float x, float y) { return White(InTriangle(x, y, -0.9f, -0.8f, 0.9f, -0.8f, 0, 0.9f)); };
  if (n == "arrow")
    return [](float x, float y) {
      bool head = InTriangle(x, y, 0.1f, 0.8f, 0.1f, -0.8f, 0.95f, 0);
      // The shaft runs 0.05 into the head so that no gap shows between them.
      bool shaft = x >= -0.9f && x <= 0.15f && std::fabs(y) <= 0.28f;
      return White(head || shaft);
    };
  if (n == "check")
    return [](float x, float y) {
      float d = std::min(SegmentDistance(x, y, -0.7f, 0.0f, -0.2f, -0.55f),
                         SegmentDistance(x, y, -0.2f, -0.55f, 0.75f, 0.6f));
      return White(d <= 0.17f);
    };
  if (n == "cross")
    return [](float x, float y) {
      float d = std::min(SegmentDistance(x, y, -0.65f, -0.65f, 0.65f, 0.65f),
                         SegmentDistance(x, y, -0.65f, 0.65f, 0.65f, -0.65f));
      return White(d <= 0.17f);
    };
  if (n == "play")
    return [](float x, float y) { return White(InTriangle(x, y, -0.6f, -0.8f, -0.6f, 0.8f, 0.8f, 0)); };
  if (n == "pause")
    return [](float x, float y) {
      // Folding x gives two bars, each covering 0.18 to 0.58 from the middle.
      return White(std::fabs(y) <= 0.75f && std::fabs(std::fabs(x) - 0.38f) <= 0.2f);
    };
  if (n == "coin") return Coin;
  if (n == "key") return Key;
  if (n == "chest") return Chest;
  if (n == "gem") return Gem;
  if (n == "sats") return Sats;
  if (n == "cash") return Cash;
  if (n == "keyslot") return KeyOutline;
  // Converts to an empty function, which Make reports as an unknown name.
  return nullptr;
}

}  // namespace

bool SpriteShapes::Make(std::string_view name, RgbaImage& out) {
  if (name.empty() || name == "white") {
    out.width = out.height = 4;
    out.pixels.assign(4 * 4 * 4, 255);
    return true;
  }
  ShapeFn f = ShapeFor(name);
  // out is left untouched when the name is unknown.
  if (!f) return false;
  out = Render(name == "soft" ? 64 : 128, f);
  return true;
}

}  // namespace wr
