#pragma once
// The named materials of the running engine. A name is found in the registry, else loaded from
// assets/materials/<name>.json (the definition form of a material field), else unknown. The registry
// belongs to the current engine, so values changed at run time last until the engine goes; a scene that
// defines a material in its data sets the defined values again when it loads.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Reflection.h"
#include "platform/graphics/Material.h"

namespace wr {

class Materials {
 public:
  // The registered or loadable material, or null (with a warning).
  static std::shared_ptr<Material> Get(std::string_view name);
  // Like Get, silent, and never loads from a file.
  static std::shared_ptr<Material> Find(std::string_view name);
  // Registers a new white material under `name`, or returns the one that exists.
  static std::shared_ptr<Material> Create(std::string_view name);
  // Reads a definition object ({"name": ..., "_BaseColor": ...}) into the registry.
  static std::shared_ptr<Material> Define(const Json& definition, std::string& err);
  static void Clear();
};

}  // namespace wr
