/*
 * Turns JSON text compiled into the program into the wheel's pieces and its draw rule. Parse
 * checks and converts what Text supplies, and BuiltIn keeps the one result from which the last two
 * functions fill the defaults of TitleServerOptions. A built-in table that fails a check therefore
 * throws while default options are being constructed.
 */
#include "server/WheelTable.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace wr::server::WheelTable {

std::string_view Text() {
  static constexpr std::string_view kText =
#include "WheelTable.inc"
      ;
  return kText;
}

Table Parse(std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object
  // either, so both cases reach the error below.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) throw std::runtime_error("the wheel table is not a JSON object");
  Table table;
  const auto control = j.find("controlResultReward");
  if (control == j.end() || !control->is_boolean())
    throw std::runtime_error("the wheel table needs \"controlResultReward\": true or false");
  table.controlResultReward = control->get<bool>();
  const auto pieces = j.find("pieces");
  if (pieces == j.end() || !pieces->is_array() || pieces->size() != 8)
    throw std::runtime_error("the wheel table needs \"pieces\": a list of 8");
  for (const nlohmann::json& p : *pieces) {
    WheelPiece piece;
    // The object test comes first because value() throws its own type error on anything else. A
    // missing key falls back to null and fails like a wrong type.
    if (!p.is_object() || !p.value("rewardCategory", nlohmann::json()).is_string() ||
        !p.value("rewardAmount", nlohmann::json()).is_number_integer() ||
        !p.value("rewardChance", nlohmann::json()).is_number_integer())
      throw std::runtime_error(
          "each wheel piece needs \"rewardCategory\", \"rewardAmount\" and \"rewardChance\"");
    piece.category = p["rewardCategory"].get<std::string>();
    piece.amount = p["rewardAmount"].get<int32_t>();
    piece.weight = p["rewardChance"].get<int32_t>();
    if (piece.amount < 0 || piece.weight < 0)
      throw std::runtime_error("wheel amounts and chances are not negative");
    table.pieces.push_back(piece);
  }
  return table;
}

const Table& BuiltIn() {
  // Concurrent first callers wait for one initialisation. If Parse throws, nothing is kept and the
  // next call parses again.
  static const Table table = Parse(Text());
  return table;
}

}  // namespace wr::server::WheelTable

namespace wr::server {
std::vector<WheelPiece> BuiltInWheelPieces() {
  return WheelTable::BuiltIn().pieces;
}
bool BuiltInWheelControlsResults() {
  return WheelTable::BuiltIn().controlResultReward;
}
}  // namespace wr::server
