#pragma once
// Triangle geometry: positions, triangles (three vertex indices each), normals and texture coordinates.
// Meshes are shared by value semantics of std::shared_ptr: several filters may show one mesh. The
// built-in shapes (Builtin) are shared by every filter that names them; build your own mesh (or Clone a
// built-in) before editing it. Units are world units; the shapes are centred on the origin.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace wr {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 size{0, 0, 0};
  Vector3 min() const { return center - size * 0.5f; }
  Vector3 max() const { return center + size * 0.5f; }
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  void set_vertices(std::vector<Vector3> v);
  // Indices out of range or a count not divisible by three are dropped with a warning.
  void set_triangles(std::vector<int> t);
  void set_normals(std::vector<Vector3> n);
  void set_uv(std::vector<Vector2> uv);
  void Clear();

  // Smooth normals: each vertex gets the area-weighted average of its triangles' normals. Triangles are
  // wound clockwise seen from the front (the engine is left-handed).
  void RecalculateNormals();
  Bounds bounds() const;
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Changes with every edit; the renderer re-uploads when it differs from what it holds.
  uint64_t version() const { return version_; }

  std::shared_ptr<Mesh> Clone() const;

  // Procedural shapes. Box: full edge lengths. Sphere, Capsule, Cylinder: radius and (total) height along y.
  // Plane: a flat x/z square facing +y. Quad: an x/y square facing -z (towards a default camera).
  static std::shared_ptr<Mesh> Box(const Vector3& size = {1, 1, 1});
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  static std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int divisions = 1);
  static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
  // The shared built-in of that name ("Box"/"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad") with
  // the default sizes, or null.
  static std::shared_ptr<Mesh> Builtin(std::string_view name);

 private:
  void Touch() { ++version_; }
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  uint64_t version_ = 1;
};

// Scene data: a built-in name ("Sphere") or {"shape": "Box", "size": [x, y, z]},
// {"shape": "Sphere", "radius": r}, {"shape": "Capsule"|"Cylinder", "radius": r, "height": h},
// {"shape": "Plane", "width": w, "depth": d}. Written back as the mesh name.
template <>
struct CodecOf<std::shared_ptr<Mesh>> {
  static const ValueCodec& get();
};

}  // namespace wr
