/*
 * Converts wheel pieces and category icons between scene JSON and their structs. Each Read hands
 * ReadObject a table that pairs key names with readers made by Field, and ReadObject walks the
 * keys of the JSON object through that table. Write goes the other way and puts out every key,
 * defaults included.
 */
#include "game/economy/RewardEnum.h"
#include "platform/engine/ReflectionCodecs.h"

namespace {

// Reads the keys of an object into fields; a key outside `readers` is an error naming it.
template <class T, class Readers>
bool ReadObject(const wr::Json& j, T& out, wr::LoadContext& ctx, std::string& err, const Readers& readers) {
  if (!j.is_object()) {
    err = "expected an object";
    return false;
  }
  // Reading into a fresh value gives absent keys their defaults and leaves `out` untouched when
  // any key fails.
  T read;
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const auto& [name, reader] : readers) {
      if (key != name) continue;
      known = true;
      if (!reader(value, read, ctx, err)) {
        // The key goes in front of the inner message, so the error tells which field was bad.
        err = key + ": " + err;
        return false;
      }
    }
    if (!known) {
      err = "unknown key " + key;
      return false;
    }
  }
  // The move changes the fields' addresses, so this helper does not suit a type with object
  // references, which are filled in later at the address they were read into.
  out = std::move(read);
  return true;
}

template <class T, class F>
auto Field(F T::*member) {
  // The member pointer is captured by value, so the reader stays valid in the static tables after
  // Field has returned.
  return [member](const wr::Json& j, T& out, wr::LoadContext& ctx, std::string& err) {
    return wr::FieldCodec<F>::Read(j, out.*member, ctx, err);
  };
}

}  // namespace

bool wr::FieldCodec<PieceFeatures>::Read(const Json& j, PieceFeatures& out, LoadContext& ctx,
                                         std::string& err) {
  using R = std::function<bool(const Json&, PieceFeatures&, LoadContext&, std::string&)>;
  // Built once, on the first call. A key added to Write needs an entry here too, or Read refuses
  // the written data as having an unknown key.
  static const std::vector<std::pair<std::string, R>> readers = {
      {"rewardCategory", Field(&PieceFeatures::rewardCategory)},
      {"backgroundColor", Field(&PieceFeatures::backgroundColor)},
      {"backgroundSprite", Field(&PieceFeatures::backgroundSprite)},
      {"rewardIcon", Field(&PieceFeatures::rewardIcon)},
      {"rewardAmount", Field(&PieceFeatures::rewardAmount)},
      {"rewardChance", Field(&PieceFeatures::rewardChance)},
      {"confetiIcon", Field(&PieceFeatures::confetiIcon)}};
  return ReadObject(j, out, ctx, err, readers);
}

wr::Json wr::FieldCodec<PieceFeatures>::Write(const PieceFeatures& v) {
  return {{"rewardCategory", FieldCodec<RewardEnum>::Write(v.rewardCategory)},
          {"backgroundColor", FieldCodec<Color>::Write(v.backgroundColor)},
          {"backgroundSprite", v.backgroundSprite},
          {"rewardIcon", v.rewardIcon},
          {"rewardAmount", v.rewardAmount},
          {"rewardChance", v.rewardChance},
          {"confetiIcon", v.confetiIcon}};
}

bool wr::FieldCodec<CategoryIcons>::Read(const Json& j, CategoryIcons& out, LoadContext& ctx,
                                         std::string& err) {
  using R = std::function<bool(const Json&, CategoryIcons&, LoadContext&, std::string&)>;
  static const std::vector<std::pair<std::string, R>> readers = {
      {"category", Field(&CategoryIcons::category)}, {"rewardIcon", Field(&CategoryIcons::rewardIcon)}};
  return ReadObject(j, out, ctx, err, readers);
}

wr::Json wr::FieldCodec<CategoryIcons>::Write(const CategoryIcons& v) {
  return {{"category", FieldCodec<RewardEnum>::Write(v.category)}, {"rewardIcon", v.rewardIcon}};
}
