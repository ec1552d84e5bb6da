#pragma once
// What a piece of the fortune wheel pays. Only Money pays out (online points).
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/ReflectionCodecs.h"

enum class RewardEnum : int32_t {
  None = 0,
  Gold = 1,
  Life = 2,
  Energy = 3,
  Gem1 = 4,
  Gem2 = 5,
  Gem3 = 6,
  Gem4 = 7,
  Money = 8
};

template <>
struct wr::EnumTraits<RewardEnum> {
  static constexpr std::array names = {"None", "Gold", "Life", "Energy", "Gem1",
                                       "Gem2", "Gem3", "Gem4", "Money"};
};

// One piece of the wheel (scene data, in piece order).
struct PieceFeatures {
  RewardEnum rewardCategory = RewardEnum::None;
  wr::Color backgroundColor{1, 1, 1, 1};
  std::string backgroundSprite;
  std::string rewardIcon;  // replaced from the wheel's category icons when it is built
  int32_t rewardAmount = 0;
  int32_t rewardChance = 0;  // compared with a uniform integer in [0, 100) when results are controlled
  std::string confetiIcon;
};

struct CategoryIcons {
  RewardEnum category = RewardEnum::None;
  std::string rewardIcon;
};

// Scene data: {"rewardCategory": "Money", "backgroundColor": [r, g, b, a], "backgroundSprite": "...",
// "rewardIcon": "coin", "rewardAmount": 50, "rewardChance": 30, "confetiIcon": "star"}; every key optional.
template <>
struct wr::FieldCodec<PieceFeatures> {
  static bool Read(const Json& j, PieceFeatures& out, LoadContext& ctx, std::string& err);
  static Json Write(const PieceFeatures& v);
  static void Remap(PieceFeatures&, const CloneMap&) {}
};
// {"category": "Money", "rewardIcon": "coin"}
template <>
struct wr::FieldCodec<CategoryIcons> {
  static bool Read(const Json& j, CategoryIcons& out, LoadContext& ctx, std::string& err);
  static Json Write(const CategoryIcons& v);
  static void Remap(CategoryIcons&, const CloneMap&) {}
};
