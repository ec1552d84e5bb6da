// Scene files and template files: any text must load or fail with an error text, never crash, leak or
// touch freed memory (deferred references of template instances included).
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/GameFuzzing.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wr::fuzzing::SetUpGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  std::string error;
  {
    wr::Engine engine;
    if (!wr::LoadSceneJson(engine, doc, "fuzz.json", error) && error.empty()) __builtin_trap();
  }
  {
    wr::Engine engine;
    error.clear();
    if (!wr::LoadTemplateJson(engine, doc, "fuzz-template.json", error) && error.empty()) __builtin_trap();
  }
  return 0;
}
