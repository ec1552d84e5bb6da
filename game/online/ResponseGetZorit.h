#pragma once
// The answer record of "getZorit": {"type", "success", "data"}, `data` being the Zorit balance as a
// JSON number. Also built from the three values: ResponseGetZorit{"getZorit", true, 3.0f}.
#include <string>

#include <nlohmann/json.hpp>

struct ResponseGetZorit {
  std::string type;
  bool success = false;
  float data = 0;

  // Missing keys and values of another kind read as the defaults (no text, false, 0). `hasData` tells
  // whether the answer carried a finite number under "data" at all.
  static ResponseGetZorit FromJson(const nlohmann::json& answer, bool* hasData = nullptr);
};
