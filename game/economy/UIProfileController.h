#pragma once
// The fortune wheel panel's currency bar: of its elements, those of a kind of prize the wheel holds are
// shown when it first runs. Its kinds are named like the wheel's categories (in an order of their own)
// and matched to them by name.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ReflectionCodecs.h"

enum class ProfileRewardType : int32_t { None, Gold, Energy, Life, Gem1, Gem2, Gem3, Gem4, Money };

template <>
struct wr::EnumTraits<ProfileRewardType> {
  static constexpr std::array names = {"None", "Gold", "Energy", "Life", "Gem1",
                                       "Gem2", "Gem3", "Gem4",   "Money"};
};

// One element of the bar: {"rewardType": "Money", "UIElement": "path/to/object"}.
struct MultiDimensional {
  ProfileRewardType rewardType = ProfileRewardType::None;
  wr::Ref<wr::GameObject> UIElement;
};

template <>
struct wr::FieldCodec<MultiDimensional> {
  static bool Read(const Json& j, MultiDimensional& out, LoadContext& ctx, std::string& err);
  static Json Write(const MultiDimensional& v);
  static void Remap(MultiDimensional& v, const CloneMap& m) {
    FieldCodec<Ref<GameObject>>::Remap(v.UIElement, m);
  }
};

class UIProfileController : public wr::Component {
 public:
  std::vector<MultiDimensional> UIProfileElements;

  void Start() override;
};
