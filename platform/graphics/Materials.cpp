/*
 * Keeps one shared material per name and fills the registry from code, scene data or JSON files.
 * Get tries Find first, then parses a file and hands it to Define, which validates the definition
 * and goes through Create, so an existing material is updated in place and its holders see the new
 * values. Store picks the map to use on each call, depending on the current engine.
 */
#include "platform/graphics/Materials.h"
#include "platform/engine/ReflectionCodecs.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"

namespace wr {
namespace {

// Lives in the engine so that each engine (each test) starts with an empty registry.
class MaterialStore final : public EngineSystem {
 public:
  std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
};

std::map<std::string, std::shared_ptr<Material>, std::less<>>& Store() {
  // Ask for the map again on each use instead of keeping the reference: the current engine may
  // change, and materials registered with no engine go into a separate map that an engine does not
  // see.
  if (Engine* e = Engine::Current()) return e->GetOrCreateSystem<MaterialStore>().byName;
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> noEngine;
  return noEngine;
}

class NoRefs final : public LoadContext {
 public:
  GameObject* ResolvePath(std::string_view, std::string& e) override {
    e = "references are not supported here";
    return nullptr;
  }
};

}  // namespace

std::shared_ptr<Material> Materials::Find(std::string_view name) {
  auto& s = Store();
  auto it = s.find(name);
  return it == s.end() ? nullptr : it->second;
}

std::shared_ptr<Material> Materials::Create(std::string_view name) {
  if (auto m = Find(name)) return m;
  auto m = std::make_shared<Material>(std::string(name));
  Store().emplace(std::string(name), m);
  return m;
}

std::shared_ptr<Material> Materials::Get(std::string_view name) {
  if (auto m = Find(name)) return m;
  std::filesystem::path file = Paths::AssetsDir() / "materials" / (std::string(name) + ".json");
  std::ifstream in(file);
  if (!in) {
    Log::Warning("No material '" + std::string(name) + "' (" + file.string() + ")");
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions off, malformed text gives a discarded value, which is tested next, instead of
  // throwing.
  Json doc = Json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("Material file " + file.string() + " is not a JSON object");
    return nullptr;
  }
  // Define requires a name; using the requested one lets the next Get find the material in the
  // registry without reading the file.
  if (!doc.contains("name")) doc["name"] = std::string(name);
  std::string err;
  auto m = Define(doc, err);
  if (!m) Log::Warning("Material file " + file.string() + ": " + err);
  return m;
}

std::shared_ptr<Material> Materials::Define(const Json& j, std::string& err) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string() ||
      j["name"].get<std::string>().empty()) {
    err = "a material definition needs a \"name\"";
    return nullptr;
  }
  // Parse everything first, so that a bad definition changes nothing.
  NoRefs ctx;
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
  std::string texture;
  bool hasTexture = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "name") continue;
    if (key == "texture") {
      if (!it->is_string()) {
        err = "field 'texture': expected a text";
        return nullptr;
      }
      texture = it->get<std::string>();
      hasTexture = true;
    } else if (key == "color") {
      Color c;
      if (!FieldCodec<Color>::Read(*it, c, ctx, err)) return nullptr;
      // Shares its slot with "_BaseColor"; if a definition has both, the one visited later wins.
      colors[Material::kBaseColor] = c;
    } else if (it->is_number()) {
      floats[key] = it->get<float>();
    } else {
      Color c;
      if (!FieldCodec<Color>::Read(*it, c, ctx, err)) {
        err = "field '" + key + "': " + err;
        return nullptr;
      }
      colors[key] = c;
    }
  }
  // Values the definition leaves out keep what an existing material had: redefining only
  // "_BaseColor" does not touch "_Smoothness". Two colours and one float raise the version by 3.
  auto m = Create(j["name"].get<std::string>());
  for (auto& [k, c] : colors) m->SetColor(k, c);
  for (auto& [k, f] : floats) m->SetFloat(k, f);
  if (hasTexture) m->set_texture(texture);
  return m;
}

void Materials::Clear() {
  // Materials still held elsewhere stay alive, but a later Create with the same name makes a
  // different object.
  Store().clear();
}

}  // namespace wr
