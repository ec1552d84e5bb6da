/*
 * Stores mesh geometry, checks triangle indices, computes normals and bounds, and generates the
 * basic shapes. Box, Quad and Plane list their corners directly, while Sphere, Capsule and
 * Cylinder describe a profile that Revolve spins around the y axis; they all end in Finish, which
 * fills the mesh through its setters. Vertices must be set before triangles, because indices are
 * checked against the vertex count at that moment. Scene data gives either a name, which yields a
 * cached shared mesh, or a shape with sizes, which builds a new one.
 */
#include "platform/graphics/Mesh.h"

#include "platform/engine/ReflectionCodecs.h"

#include <cmath>
#include <map>

#include "platform/base/Log.h"

namespace wr {

// Must come before CodecOf::get, whose call instantiates it; Read is defined at the end, after the
// shape builders it uses.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
  static bool Read(const Json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx, std::string& err);
  static Json Write(const std::shared_ptr<Mesh>& m) { return m ? Json(m->name()) : Json(); }
  static void Remap(std::shared_ptr<Mesh>&, const CloneMap&) {}
};

const ValueCodec& CodecOf<std::shared_ptr<Mesh>>::get() {
  return CodecThroughFieldCodec<std::shared_ptr<Mesh>>();
}

void Mesh::set_vertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  Touch();
}

void Mesh::set_triangles(std::vector<int> t) {
  if (t.size() % 3 != 0) {
    Log::Warning("Mesh '" + name_ + "': triangle list of " + std::to_string(t.size()) +
                 " indices is not a multiple of 3; the rest is dropped");
    // Cuts the list to whole triangles, so 7 indices become 6 and the loop below can read i + 2
    // without running past the end.
    t.resize(t.size() - t.size() % 3);
  }
  const int n = static_cast<int>(vertices_.size());
  std::vector<int> kept;
  kept.reserve(t.size());
  bool dropped = false;
  for (size_t i = 0; i < t.size(); i += 3) {
    // One bad index drops its whole triangle, as the rest of the list must stay in groups of
    // three. With 4 vertices the valid indices are 0 to 3; with none, nothing is kept.
    if (t[i] < 0 || t[i] >= n || t[i + 1] < 0 || t[i + 1] >= n || t[i + 2] < 0 || t[i + 2] >= n) {
      dropped = true;
      continue;
    }
    kept.insert(kept.end(), {t[i], t[i + 1], t[i + 2]});
  }
  if (dropped) Log::Warning("Mesh '" + name_ + "': triangles with indices out of range were dropped");
  triangles_ = std::move(kept);
  Touch();
}

void Mesh::set_normals(std::vector<Vector3> n) {
  normals_ = std::move(n);
  Touch();
}

void Mesh::set_uv(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Touch();
}

void Mesh::Clear() {
  vertices_.clear();
  triangles_.clear();
  normals_.clear();
  uv_.clear();
  Touch();
}

// Gives each vertex the normalised sum of the normals of the triangles that use it. Shared
// vertices therefore come out smooth, and a hard edge needs separate vertices at the same
// position, as AddQuad makes them.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size(), Vector3{0, 0, 0});
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const Vector3& a = vertices_[triangles_[i]];
    const Vector3& b = vertices_[triangles_[i + 1]];
    const Vector3& c = vertices_[triangles_[i + 2]];
    // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points out of the front.
    Vector3 face = glm::cross(b - a, c - a);
    // The face normal is left unnormalised on purpose: its length is twice the triangle's area, so
    // larger triangles weigh more. Legs of 1 and 2 at a right angle add a length of 2, legs of 1
    // and 1 add a length of 1.
    n[triangles_[i]] += face;
    n[triangles_[i + 1]] += face;
    n[triangles_[i + 2]] += face;
  }
  for (auto& v : n) {
    float len = glm::length(v);
    // Vertices that no triangle uses, or whose face normals cancel out, have no direction to
    // normalise and get straight up instead of a division by zero.
    v = len > 1e-12f ? v / len : Vector3{0, 1, 0};
  }
  normals_ = std::move(n);
  Touch();
}

Bounds Mesh::bounds() const {
  if (vertices_.empty()) return {};
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const auto& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // The midpoint and the full extent, not half of it: x values from -1 to 3 give 1 and 4.
  return Bounds{(lo + hi) * 0.5f, hi - lo};
}

// Copies the arrays, so editing the clone leaves the source alone, which matters for the shared
// meshes from Builtin. The name stays the same.
std::shared_ptr<Mesh> Mesh::Clone() const {
  auto m = std::make_shared<Mesh>(name_);
  m->vertices_ = vertices_;
  m->triangles_ = triangles_;
  m->normals_ = normals_;
  m->uv_ = uv_;
  return m;
}

namespace {

// Adds a quad a-b-c-d (clockwise seen from the front) with a flat normal.
void AddQuad(std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv, std::vector<int>& t,
             Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
  // Indices count from the vertices already in the list: the second quad starts at 4 and adds 4,
  // 5, 6 and 4, 6, 7. Corners are not shared between quads, which keeps each face's normal flat.
  int base = static_cast<int>(v.size());
  v.insert(v.end(), {a, b, c, d});
  n.insert(n.end(), {normal, normal, normal, normal});
  uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> Finish(const char* name, std::vector<Vector3> v, std::vector<Vector3> n,
                             std::vector<Vector2> uv, std::vector<int> t) {
  auto m = std::make_shared<Mesh>(name);
  // Has to precede set_triangles, which would otherwise compare the indices with an empty vertex
  // list and drop every triangle.
  m->set_vertices(std::move(v));
  m->set_triangles(std::move(t));
  m->set_normals(std::move(n));
  m->set_uv(std::move(uv));
  return m;
}

// A surface of revolution about y: profile points (radius, y, normal radial part, normal y part).
struct ProfilePoint {
  // The normal parts need not have unit length, since Revolve normalises them; v is the texture
  // coordinate along the profile.
  float r, y, nr, ny, v;
};
// Turns each profile point into a ring of vertices and joins neighbouring rings with two triangles
// per segment. The profile must run from bottom to top for the triangles to face outwards. Two
// points at the same position but with different normals make a hard edge, joined by triangles of
// zero area.
std::shared_ptr<Mesh> Revolve(const char* name, const std::vector<ProfilePoint>& profile, int segments) {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  // The first and last columns share a position but have u = 0 and u = 1. With 24 segments there
  // are 25 columns, so the last strip runs from 23/24 to 1 instead of back to 0.
  const int cols = segments + 1;
  for (const auto& p : profile) {
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * Mathf::PI * s / segments;
      float cx = std::sin(a), cz = std::cos(a);
      v.push_back({p.r * cx, p.y, p.r * cz});
      // The tiny y offset gives a zero normal a direction, so normalising it does not divide by
      // zero.
      n.push_back(glm::normalize(Vector3{p.nr * cx, p.ny, p.nr * cz} + Vector3{0, 1e-9f, 0}));
      uv.push_back({static_cast<float>(s) / segments, p.v});
    }
  }
  for (size_t row = 0; row + 1 < profile.size(); ++row) {
    for (int s = 0; s < segments; ++s) {
      int a = static_cast<int>(row) * cols + s, b = a + cols, c = b + 1, d = a + 1;
      // Rows go upwards and columns turn from +z towards +x: a, c, b is clockwise seen from outside.
      t.insert(t.end(), {a, c, b, a, d, c});
    }
  }
  return Finish(name, std::move(v), std::move(n), std::move(uv), std::move(t));
}

}  // namespace

// Uses 24 vertices, four per face, because each corner needs a different normal on each of the
// three faces it belongs to.
std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
  Vector3 h = size * 0.5f;
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  // Each face: corners listed clockwise as seen from outside.
  AddQuad(v, n, uv, t, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z},
          {0, 0, -1});
  AddQuad(v, n, uv, t, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});
  AddQuad(v, n, uv, t, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z},
          {-1, 0, 0});
  AddQuad(v, n, uv, t, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});
  AddQuad(v, n, uv, t, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});
  AddQuad(v, n, uv, t, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z},
          {0, -1, 0});
  return Finish("Box", std::move(v), std::move(n), std::move(uv), std::move(t));
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
  // Fewer than 3 segments or 2 rings would enclose no volume. With 2 rings the profile has
  // latitudes -90, 0 and 90 degrees: two poles and an equator.
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> p;
  for (int r = 0; r <= rings; ++r) {
    float a = Mathf::PI * (static_cast<float>(r) / rings - 0.5f);  // -90..90 degrees
    float c = std::cos(a), s = std::sin(a);
    p.push_back({radius * c, radius * s, c, s, static_cast<float>(r) / rings});
  }
  return Revolve("Sphere", p, segments);
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  // Distance from the centre to the middle of each hemisphere; height includes the caps. Radius
  // 0.5 and height 2 give 0.5. A height below twice the radius gives 0, so the result is a sphere
  // taller than the height asked for.
  float half = std::max(height * 0.5f - radius, 0.0f);
  std::vector<ProfilePoint> p;
  // A cap spans a quarter turn, so a quarter of the segments keeps its bands about as fine as the
  // columns: 24 segments give 6.
  const int cap = std::max(segments / 4, 2);
  for (int r = 0; r <= cap; ++r) {
    float a = Mathf::PI * 0.5f * (static_cast<float>(r) / cap - 1);
    p.push_back({radius * std::cos(a), -half + radius * std::sin(a), std::cos(a), std::sin(a), 0});
  }
  // This starts at the upper equator, and the previous loop ended at the lower one; Revolve joins
  // those two rings into the straight side. With v at 0 below and 1 above, the texture changes
  // vertically only along that side.
  for (int r = 0; r <= cap; ++r) {
    float a = Mathf::PI * 0.5f * static_cast<float>(r) / cap;
    p.push_back({radius * std::cos(a), half + radius * std::sin(a), std::cos(a), std::sin(a), 1});
  }
  return Revolve("Capsule", p, segments);
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  float h = height * 0.5f;
  // Side, then the caps as degenerate rings so one revolve builds everything with flat cap normals.
  std::vector<ProfilePoint> p = {{0, -h, 0, -1, 0},    {radius, -h, 0, -1, 0}, {radius, -h, 1, 0, 0},
                                 {radius, h, 1, 0, 1}, {radius, h, 0, 1, 1},   {0, h, 0, 1, 1}};
  return Revolve("Cylinder", p, segments);
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, int divisions) {
  divisions = std::max(divisions, 1);
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  for (int z = 0; z <= divisions; ++z)
    for (int x = 0; x <= divisions; ++x) {
      float fx = static_cast<float>(x) / divisions, fz = static_cast<float>(z) / divisions;
      v.push_back({(fx - 0.5f) * width, 0, (fz - 0.5f) * depth});
      n.push_back({0, 1, 0});
      uv.push_back({fx, fz});
    }
  // One more vertex than cells in each direction: 2 divisions give 3 x 3 vertices and 8 triangles.
  const int cols = divisions + 1;
  for (int z = 0; z < divisions; ++z)
    for (int x = 0; x < divisions; ++x) {
      int a = z * cols + x, b = a + cols, c = b + 1, d = a + 1;
      t.insert(t.end(), {a, b, c, a, c, d});
    }
  return Finish("Plane", std::move(v), std::move(n), std::move(uv), std::move(t));
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  float w = width * 0.5f, h = height * 0.5f;
  // Faces -z, so a camera looking along +z sees its front without any rotation.
  AddQuad(v, n, uv, t, {-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}, {0, 0, -1});
  return Finish("Quad", std::move(v), std::move(n), std::move(uv), std::move(t));
}

std::shared_ptr<Mesh> Mesh::Builtin(std::string_view name) {
  // Lives as long as the process, not the engine. Callers asking for the same name share one mesh,
  // so changing it changes it for all of them; Clone it first. "Box" and "Cube" are separate
  // entries, though both meshes are named "Box".
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<Mesh> m;
  if (name == "Box" || name == "Cube")
    m = Box();
  else if (name == "Sphere")
    m = Sphere();
  else if (name == "Capsule")
    m = Capsule();
  else if (name == "Cylinder")
    m = Cylinder();
  else if (name == "Plane")
    m = Plane();
  else if (name == "Quad")
    m = Quad();
  else
    return nullptr;
  cache.emplace(std::string(name), m);
  return m;
}

bool FieldCodec<std::shared_ptr<Mesh>>::Read(const Json& j, std::shared_ptr<Mesh>& out, LoadContext&,
                                             std::string& err) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (j.is_string()) {
    out = Mesh::Builtin(j.get<std::string>());
    if (!out)
      err = "unknown mesh '" + j.get<std::string>() + "' (Box, Sphere, Capsule, Cylinder, Plane, Quad)";
    return out != nullptr;
  }
  if (!j.is_object() || !j.contains("shape") || !j["shape"].is_string()) {
    err = "expected a mesh name or {\"shape\": ...}";
    return false;
  }
  auto num = [&](const char* key, float fallback) {
    // A missing or non-numeric value falls back silently instead of failing the load.
    return j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
  };
  std::string shape = j["shape"].get<std::string>();
  if (shape == "Box" || shape == "Cube") {
    Vector3 size{1, 1, 1};
    // Reads three floats starting at x, relying on x, y and z lying next to each other in memory.
    if (j.contains("size") && !detail::ReadFloats(j["size"], &size.x, 3, err)) return false;
    out = Mesh::Box(size);
  } else if (shape == "Sphere") {
    // The cast cuts off fractions, so 12.9 becomes 12, and Sphere raises counts below 3 to 3.
    out = Mesh::Sphere(num("radius", 0.5f), static_cast<int>(num("segments", 24)));
  } else if (shape == "Capsule") {
    out = Mesh::Capsule(num("radius", 0.5f), num("height", 2));
  } else if (shape == "Cylinder") {
    out = Mesh::Cylinder(num("radius", 0.5f), num("height", 2));
  } else if (shape == "Plane") {
    out = Mesh::Plane(num("width", 10), num("depth", 10), static_cast<int>(num("divisions", 1)));
  } else if (shape == "Quad") {
    out = Mesh::Quad(num("width", 1), num("height", 1));
  } else {
    err = "unknown mesh shape '" + shape + "'";
    return false;
  }
  return true;
}

}  // namespace wr
