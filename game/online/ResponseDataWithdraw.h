#pragma once
// The answer record of "withdrawZorit": {"type", "success", "data"}, `data` being the message for the
// player. Also built from the three values: ResponseDataWithdraw{"withdrawZorit", false, "Invalid address"}.
#include <string>

#include <nlohmann/json.hpp>

struct ResponseDataWithdraw {
  std::string type;
  bool success = false;
  std::string data;

  // Missing keys and values of another kind read as the defaults.
  static ResponseDataWithdraw FromJson(const nlohmann::json& answer);
};
