/*
 * Reads and writes the currency bar's elements as JSON and, in Start, shows or hides them
 * according to the prizes on the registered wheel. Start goes through the wheel's pieces in order
 * and looks at them just once, so later changes to the pieces do not reach the bar.
 */
#include "game/economy/UIProfileController.h"
#include "platform/engine/ReflectionCodecs.h"

#include <string_view>

#include "game/economy/FortuneWheelGameController.h"
#include "game/economy/RewardEnum.h"

using namespace wr;

// Read in place: an object reference is filled in later, at the address it was read into.
bool FieldCodec<MultiDimensional>::Read(const Json& j, MultiDimensional& out, LoadContext& ctx,
                                        std::string& err) {
  if (!j.is_object()) {
    err = "expected an object";
    return false;
  }
  // Clears earlier values so that absent keys read as defaults; a failure further on can leave
  // `out` partly filled.
  out = MultiDimensional{};
  for (const auto& [key, value] : j.items()) {
    bool ok = false;
    if (key == "rewardType") {
      ok = FieldCodec<ProfileRewardType>::Read(value, out.rewardType, ctx, err);
    } else if (key == "UIElement") {
      ok = FieldCodec<Ref<GameObject>>::Read(value, out.UIElement, ctx, err);
    } else {
      err = "unknown key " + key;
      return false;
    }
    if (!ok) {
      err = key + ": " + err;
      return false;
    }
  }
  return true;
}

Json FieldCodec<MultiDimensional>::Write(const MultiDimensional& v) {
  return {{"rewardType", FieldCodec<ProfileRewardType>::Write(v.rewardType)},
          {"UIElement", FieldCodec<Ref<GameObject>>::Write(v.UIElement)}};
}

void UIProfileController::Start() {
  const FortuneWheel::GameController* wheel = FortuneWheel::GameController::ins.get();
  // With no wheel registered yet, the elements keep the active state they already have.
  if (!wheel) return;
  const auto& pieceNames = EnumTraits<RewardEnum>::names;
  const auto& ownNames = EnumTraits<ProfileRewardType>::names;
  for (size_t k = 0; k < wheel->PiecesOfWheel.size(); ++k) {
    const RewardEnum category = wheel->PiecesOfWheel[k].rewardCategory;
    // The range check also keeps the index into pieceNames valid.
    if (category >= RewardEnum::Gold && category <= RewardEnum::Money) {
      // Names are compared because the numbers differ: Energy is 3 in RewardEnum, but 3 is Life in
      // ProfileRewardType.
      const std::string_view name = pieceNames[static_cast<size_t>(category)];
      for (const MultiDimensional& e : UIProfileElements)
        if (GameObject* go = e.UIElement.get(); go && ownNames[static_cast<size_t>(e.rewardType)] == name)
          go->SetActive(true);
    } else if (k < UIProfileElements.size()) {
      // A piece without a prize hides the element at its own position, whatever that element's
      // kind. Pieces are handled in order, so a later piece of that kind can show it again.
      if (GameObject* go = UIProfileElements[k].UIElement.get()) go->SetActive(false);
    }
  }
}

WR_COMPONENT(UIProfileController, t) {
  t.field("UIProfileElements", &UIProfileController::UIProfileElements);
}
