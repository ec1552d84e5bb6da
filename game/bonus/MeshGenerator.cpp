/*
 * Hands the density grid to a SandMesher and publishes the result as chunk meshes and collider
 * paths. GenerateMesh has to run first: it fixes the grid size, creates the chunk objects and
 * publishes everything. UpdateMesh then sends only rebuilt chunks and changed outlines. Chunk i of
 * the mesher belongs to entry i of both the sand and the wall list.
 */
#include "game/bonus/MeshGenerator.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics2d/PolygonCollider2D.h"

using namespace wr;

// One cell needs two points each way, and the mesher reads the map through a bare pointer, so a
// grid that is too small or a map that is too short is refused here.
void MeshGenerator::GenerateMesh(const std::vector<float>& map, int width, int height, float s) {
  if (width < 2 || height < 2 || map.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
    return;
  mesher_.Build(map.data(), width, height, s, wallHeight);
  MakeChunkObjects();
  for (int i = 0; i < static_cast<int>(mesher_.chunks().size()); ++i) PublishChunk(i);
  PublishPaths(true);
}

void MeshGenerator::UpdateMesh(const std::vector<float>& map, int px0, int py0, int px1, int py1) {
  // Build raises the width to at least 2, so a smaller one means that no grid has been built yet.
  if (mesher_.width() < 2) return;
  // A point is a corner of up to four cells, so the rectangle grows by one to the left and below:
  // point (5, 5) dirties cells 4 to 5 both ways.
  mesher_.Update(map.data(), mesher_.CellsOfPoints(px0, py0, px1, py1));
  if (mesher_.rebuiltChunks() == 0) return;
  for (int i : mesher_.rebuiltChunkList()) PublishChunk(i);
  PublishPaths(false);
}

int MeshGenerator::sandVertexCount() const {
  return mesher_.vertexCount();
}

int MeshGenerator::wallVertexCount() const {
  return mesher_.wallVertexCount();
}

void MeshGenerator::MakeChunkObjects() {
  const size_t n = mesher_.chunks().size();
  // Both lists get n entries even when walls is unset (the wall entries are then null), so a
  // rebuild with the same chunk count reuses the existing objects.
  if (sandChunks_.size() == n && wallChunks_.size() == n) return;
  Engine* engine = Engine::Current();
  if (!engine) return;
  for (auto& r : sandChunks_)
    if (r) Destroy(r->gameObject());
  for (auto& r : wallChunks_)
    if (r) Destroy(r->gameObject());
  sandChunks_.assign(n, nullptr);
  wallChunks_.assign(n, nullptr);
  // Each chunk draws with the material of the renderer it belongs to (the region's, the walls').
  auto make = [&](GameObject* parent, const char* stem, size_t i) -> MeshFilter* {
    GameObject* go = engine->CreateGameObject(std::string(stem) + std::to_string(i), parent->transform());
    go->set_layer(parent->layer());
    auto* filter = go->AddComponent<MeshFilter>();
    filter->set_mesh(std::make_shared<Mesh>(std::string(stem) + std::to_string(i)));
    auto* renderer = go->AddComponent<MeshRenderer>();
    if (auto* own = parent->GetComponent<MeshRenderer>()) {
      renderer->set_material(own->sharedMaterial);
      renderer->castShadows = own->castShadows;
      renderer->receiveShadows = own->receiveShadows;
    }
    return filter;
  };
  for (size_t i = 0; i < n; ++i) {
    sandChunks_[i] = make(gameObject(), "Sand", i);
    if (MeshFilter* w = walls.get()) wallChunks_[i] = make(w->gameObject(), "Wall", i);
  }
  // The region's own renderer draws nothing itself.
  if (auto* own = GetComponent<MeshRenderer>()) own->set_enabled(false);
  if (MeshFilter* w = walls.get())
    if (auto* r = w->GetComponent<MeshRenderer>()) r->set_enabled(false);
}

void MeshGenerator::PublishChunk(int index) {
  const SandMesher::Chunk& c = mesher_.chunks()[static_cast<size_t>(index)];
  if (index < static_cast<int>(sandChunks_.size()))
    if (MeshFilter* filter = sandChunks_[static_cast<size_t>(index)].get()) {
      // Flat sand faces the camera (-z); the texture spans the whole region once.
      const float sx = 1.0f / std::max(1e-6f, (mesher_.width() - 1) * mesher_.spacing());
      const float sy = 1.0f / std::max(1e-6f, (mesher_.height() - 1) * mesher_.spacing());
      std::vector<Vector2> uv;
      uv.reserve(c.vertices.size());
      // Vertices are centred on the object, hence the added half. With 11 points at spacing 0.5
      // the region is 5 units wide, so x = -2.5 maps to 0 and x = 2.5 to 1.
      for (const Vector3& p : c.vertices) uv.push_back({p.x * sx + 0.5f, p.y * sy + 0.5f});
      Mesh* mesh = filter->mesh();
      mesh->Clear();
      mesh->set_vertices(c.vertices);
      mesh->set_triangles(c.triangles);
      mesh->set_normals(std::vector<Vector3>(c.vertices.size(), Vector3{0, 0, -1}));
      mesh->set_uv(std::move(uv));
    }
  if (index < static_cast<int>(wallChunks_.size()))
    if (MeshFilter* filter = wallChunks_[static_cast<size_t>(index)].get()) {
      const std::vector<Vector3>& v = c.wallVertices;
      std::vector<Vector3> n(v.size());
      // Each outline segment has four vertices of its own: left, right, then the same two pushed
      // back by the wall height. Nothing is shared between quads, so each one gets a single flat
      // normal, pointing away from the sand.
      for (size_t q = 0; q + 3 < v.size(); q += 4) {
        Vector3 face = glm::cross(v[q + 2] - v[q], v[q + 3] - v[q]);
        const float len = glm::length(face);
        // A segment of no length has no direction to normalise; the fixed normal avoids a division
        // by zero.
        face = len > 1e-12f ? face / len : Vector3{0, 1, 0};
        n[q] = n[q + 1] = n[q + 2] = n[q + 3] = face;
      }
      Mesh* mesh = filter->mesh();
      mesh->Clear();
      mesh->set_vertices(v);
      mesh->set_triangles(c.wallTriangles);
      mesh->set_normals(std::move(n));
    }
}

void MeshGenerator::PublishPaths(bool all) {
  PolygonCollider2D* collider = wallCollider.get();
  if (!collider) return;
  const int n = mesher_.loopCount();
  // The mesher flags new outlines and those moved to another slot as changed, so the loop below
  // also fills the paths that a new count adds or shifts.
  if (collider->pathCount() != n) collider->set_pathCount(n);
  for (int i = 0; i < n; ++i)
    if (all || mesher_.loopChanged(i)) collider->SetPath(i, mesher_.loop(i));
}

WR_COMPONENT(MeshGenerator, t) {
  t.field("walls", &MeshGenerator::walls);
  t.field("wallHeight", &MeshGenerator::wallHeight);
  t.field("wallCollider", &MeshGenerator::wallCollider);
  t.getter("sandVertexCount", [](const MeshGenerator& m) { return m.sandVertexCount(); });
  t.getter("outlineCount", [](const MeshGenerator& m) { return m.mesher().loopCount(); });
}
