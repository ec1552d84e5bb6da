#pragma once
// The record of a linked player in the online database: exactly the keys "GamerTag" and "Email", in
// this order.
#include <string>

#include <nlohmann/json.hpp>

struct User {
  std::string GamerTag;
  std::string Email;

  nlohmann::ordered_json ToJson() const { return {{"GamerTag", GamerTag}, {"Email", Email}}; }
};
