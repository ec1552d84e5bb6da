#pragma once
// The answer record of most cloud-script functions: {"type", "success", "data"}. `type` names the
// operation the answer belongs to; `data` is a message or a number written as text.
#include <string>

#include <nlohmann/json.hpp>

struct ResponseData {
  std::string type;
  bool success = false;
  std::string data;

  // Reads a function result. A key that is missing, or holds a value of another kind, leaves its field
  // at the default (no text, false); so does a result that is not an object.
  static ResponseData FromJson(const nlohmann::json& answer);
};
