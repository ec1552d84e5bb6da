#pragma once
// The fortune wheel panel: eight Money pieces, each showing its sats, on a wheel that spins five to seven
// full turns and stops on the piece the title drew ("spinFortuneWheel": the title draws by the wheel's
// own rule and records the spin). A popup shows the prize; claiming it, directly or after a rewarded
// video, names that spin ("claimFortuneWheel"), which the title pays once; then the confetti plays and
// the points balance is read again. Closing the panel, mid-spin or before the claim, gives the prize up.
// The panel can be opened again in the same run. The turn button is off from the press until the claim,
// the close, or a refused or failed spin.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/RewardEnum.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wr {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace wr

namespace FortuneWheel {

class GameController : public wr::Component {
 public:
  static inline wr::Ref<GameController> ins;

  std::vector<PieceFeatures> PiecesOfWheel;
  wr::Ref<wr::GameObject> wheelParent;
  wr::Ref<wr::GameObject> piecePrefab;
  std::vector<std::string> CustomBackgrounds;
  bool useCustomBackgrounds = false;
  std::vector<CategoryIcons> categoryIcons;
  bool controlResultReward =
      false;         // the wheel's chance rule (assets/config/wheel.json); the title draws by it
  int turnCost = 0;  // shown only; a spin costs nothing
  std::array<float, 8> sectorsAngles = {-90, -135, -180, -225, -270, -315, -360, -45};
  float startAngle = 0;
  float finalAngle = 0;
  float currentLerpRotationTime = 0;
  float maxLerpRotationTime = 5;
  int randomChange = 0;
  int rewardIndex = 0;
  int selectedRewardIndex = 0;
  int rewardMultiplier = 1;
  bool isStarted = false;
  bool firstSpin = true;
  wr::Ref<wr::Button> turnButton;
  wr::Ref<wr::GameObject> popupPanel;
  wr::Ref<wr::Image> rewardImageHeader;
  wr::Ref<wr::Text> rewardTextHeader;
  wr::Ref<wr::Image> rewardImagePopup;
  wr::Ref<wr::Text> rewardTextPopup;
  wr::Ref<wr::Text> turnCostText;
  wr::Ref<wr::ParticleSystem> confetiEffect;
  wr::Ref<wr::GameObject> WheelPanel;
  // The line under the wheel: spins left, or why a spin did not happen.
  wr::Ref<wr::Text> statusText;

  void Awake() override;
  void OnEnable() override;

  void TurnWheel();
  void ClaimReward();
  void CallRewardedAd();
  void CallRewardedAdCost();
  void DoubleReward();
  void ClosePanel();

  // The local chance rule: the first piece whose chance is at least a uniform r in [0, 100).
  int GetRewardIndex();
  // The same rule for a given r; `previous` stays when no piece qualifies.
  static int RewardIndexFor(const std::vector<PieceFeatures>& pieces, int r, int previous);
  // The piece a stop angle (degrees) pays, -1 for an angle that is no piece's.
  static int RewardIndexForAngle(int angle);
  // The rest angle after a spin to `finalAngle`: its remainder by 360 with its sign (-90 ... -315, 0).
  static float RestAngle(float finalAngle);

  // A spin request is out.
  bool waitingForTitle() const { return waiting_; }
  // The prize of the last spin as the title drew it.
  int wonAmount() const { return wonAmount_; }
  // The spin the popup's claim names; 0 once it is claimed or given up.
  int64_t spinId() const { return spinId_; }

 private:
  void BuildWheel();
  void StartSpin(int index);
  void SetTurnButton(bool on);
  void SetStatus(const std::string& text);
  void SetWheelAngle(float degrees);
  void AwardByAngle();
  wr::Routine Spin();
  wr::Routine RewardPopup();
  bool waiting_ = false;
  bool claiming_ = false;
  int64_t spinId_ = 0;
  bool built_ = false;
  int wonAmount_ = 0;
  RewardEnum wonCategory_ = RewardEnum::None;
};

}  // namespace FortuneWheel
