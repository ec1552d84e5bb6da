#include "game/bonus/MeshGenerator.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/physics2d/PolygonCollider2D.h"

using namespace wr;

void MeshGenerator::GenerateMesh(const std::vector<float>& map, int width, int height, float s) {
  if (width < 2 || height < 2 || map.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
    return;
  mesher_.Build(map.data(), width, height, s, wallHeight);
  Publish(true);
}

void MeshGenerator::UpdateMesh(const std::vector<float>& map, int px0, int py0, int px1, int py1) {
  if (mesher_.width() < 2) return;
  mesher_.Update(map.data(), mesher_.CellsOfPoints(px0, py0, px1, py1));
  if (mesher_.rebuiltChunks() > 0) Publish(false);
}

void MeshGenerator::Publish(bool allPaths) {
  // The chunks are joined into one mesh for the sand and one for the walls: flat sand faces the camera
  // (-z), each wall quad gets its own face normal.
  if (MeshFilter* filter = GetComponent<MeshFilter>()) {
    std::vector<Vector3> v;
    std::vector<int> t;
    std::vector<Vector2> uv;
    v.reserve(static_cast<size_t>(mesher_.vertexCount()));
    t.reserve(static_cast<size_t>(mesher_.triangleIndexCount()));
    for (const SandMesher::Chunk& c : mesher_.chunks()) {
      const int base = static_cast<int>(v.size());
      v.insert(v.end(), c.vertices.begin(), c.vertices.end());
      for (int i : c.triangles) t.push_back(base + i);
    }
    uv.reserve(v.size());
    // The texture spans the whole region once.
    const float sx = 1.0f / std::max(1e-6f, (mesher_.width() - 1) * mesher_.spacing());
    const float sy = 1.0f / std::max(1e-6f, (mesher_.height() - 1) * mesher_.spacing());
    for (const Vector3& p : v) uv.push_back({p.x * sx + 0.5f, p.y * sy + 0.5f});
    Mesh* mesh = filter->mesh();
    std::vector<Vector3> n(v.size(), Vector3{0, 0, -1});
    mesh->Clear();
    mesh->set_vertices(std::move(v));
    mesh->set_triangles(std::move(t));
    mesh->set_normals(std::move(n));
    mesh->set_uv(std::move(uv));
  }
  if (MeshFilter* wallFilter = walls.get()) {
    std::vector<Vector3> v;
    std::vector<int> t;
    v.reserve(static_cast<size_t>(mesher_.wallVertexCount()));
    t.reserve(static_cast<size_t>(mesher_.wallTriangleIndexCount()));
    for (const SandMesher::Chunk& c : mesher_.chunks()) {
      const int base = static_cast<int>(v.size());
      v.insert(v.end(), c.wallVertices.begin(), c.wallVertices.end());
      for (int i : c.wallTriangles) t.push_back(base + i);
    }
    std::vector<Vector3> n(v.size());
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
      Vector3 face = glm::cross(v[q + 2] - v[q], v[q + 3] - v[q]);
      const float len = glm::length(face);
      face = len > 1e-12f ? face / len : Vector3{0, 1, 0};
      n[q] = n[q + 1] = n[q + 2] = n[q + 3] = face;
    }
    Mesh* mesh = wallFilter->mesh();
    mesh->Clear();
    mesh->set_vertices(std::move(v));
    mesh->set_triangles(std::move(t));
    mesh->set_normals(std::move(n));
  }
  if (PolygonCollider2D* collider = wallCollider.get()) {
    const int n = mesher_.loopCount();
    if (collider->pathCount() != n) collider->set_pathCount(n);
    for (int i = 0; i < n; ++i)
      if (allPaths || mesher_.loopChanged(i)) collider->SetPath(i, mesher_.loop(i));
  }
}

WR_COMPONENT(MeshGenerator, t) {
  t.field("walls", &MeshGenerator::walls);
  t.field("wallHeight", &MeshGenerator::wallHeight);
  t.field("wallCollider", &MeshGenerator::wallCollider);
}
