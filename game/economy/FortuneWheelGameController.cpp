/*
 * Runs the prize wheel from button press to paid claim. WheelPrizeService decides the prize; the
 * code here turns the wheel to the given index, shows the result and sends the claim. TurnWheel
 * asks for a spin, StartSpin and Spin animate it, AwardByAngle reads the resting angle and
 * RewardPopup opens the popup, from which ClaimReward is called. waiting_, isStarted and claiming_
 * mark the request, the rotation and the claim in progress, while a nonzero spinId_ means a prize
 * can still be claimed.
 */
#include "game/economy/FortuneWheelGameController.h"

#include <cmath>

#include "game/ads/HomeScreen.h"
#include "game/economy/PieceObject.h"
#include "game/economy/WheelPrizeService.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReflectionCodecs.h"
#include "platform/engine/Time.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace FortuneWheel {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// The position in names is cast straight to the enum, so the names must stand in value order from
// 0. Unknown text gives nullopt, which the spin answer turns into None.
std::optional<RewardEnum> CategoryNamed(const std::string& name) {
  const auto& names = EnumTraits<RewardEnum>::names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) return static_cast<RewardEnum>(i);
  }
  return std::nullopt;
}
}  // namespace

void GameController::Awake() {
  if (!ins) ins = this;
  if (Text* t = turnCostText.get()) t->text = std::to_string(turnCost);
  BuildWheel();
}

void GameController::OnEnable() {
  // A panel opened again starts idle: a spin that was cut short by the close has been settled there.
  if (!isStarted && !waiting_) SetTurnButton(true);
}

void GameController::BuildWheel() {
  // built_ is set only once the parent and prefab exist, so a call without them builds nothing and
  // a later one can still succeed; after that, repeats add no second ring.
  if (built_) return;
  GameObject* parent = wheelParent.get();
  GameObject* prefab = piecePrefab.get();
  if (!parent || !prefab) return;
  built_ = true;
  // Eight pieces at 45 degrees fill the circle, so further entries get no piece; k = 3 sits at 135
  // degrees.
  const int count = std::min<int>(8, static_cast<int>(PiecesOfWheel.size()));
  for (int k = 0; k < count; ++k) {
    GameObject* piece = Instantiate(prefab, parent->transform());
    piece->set_name("Piece " + std::to_string(k + 1));
    piece->transform()->set_localPosition({0, 0, 0});
    piece->transform()->set_localEulerAngles({0, 0, 45.0f * static_cast<float>(k)});
    piece->SetActive(true);
    if (auto* p = piece->GetComponent<PieceObject>()) p->SetValues(k);
  }
}

void GameController::SetTurnButton(bool on) {
  if (Button* b = turnButton.get()) b->interactable = on;
}

void GameController::SetStatus(const std::string& text) {
  if (Text* t = statusText.get()) t->text = text;
}

void GameController::SetWheelAngle(float degrees) {
  if (GameObject* wheel = wheelParent.get()) wheel->transform()->set_localEulerAngles({0, 0, degrees});
}

// Picks the first piece whose rewardChance reaches r, so the chances act as rising thresholds:
// with 10, 30 and 100, a draw of 25 gives index 1. When none reaches it, the previous index stays.
int GameController::RewardIndexFor(const std::vector<PieceFeatures>& pieces, int r, int previous) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].rewardChance >= r) return static_cast<int>(i);
  }
  return previous;
}

int GameController::GetRewardIndex() {
  selectedRewardIndex = RewardIndexFor(PiecesOfWheel, Random::Range(0, 100), selectedRewardIndex);
  return selectedRewardIndex;
}

void GameController::TurnWheel() {
  // Two flags are needed: waiting_ covers the time until the service answers, isStarted the
  // rotation after it.
  if (isStarted || waiting_) return;
  SetTurnButton(false);
  // Chooses the easing for Spin: 0 takes the quick start, other values the smooth curve.
  randomChange = Random::Range(0, 3);
  currentLerpRotationTime = 0;
  if (firstSpin && PiecesOfWheel.size() > 6) {
    if (Image* icon = rewardImageHeader.get()) {
      icon->sprite = PiecesOfWheel[6].rewardIcon;
      icon->gameObject()->SetActive(true);
    }
    if (Text* amount = rewardTextHeader.get()) {
      amount->text = std::to_string(PiecesOfWheel[6].rewardAmount);
      amount->gameObject()->SetActive(true);
    }
    firstSpin = false;
  }
  WheelPrizeService* prizes = WheelPrizeService::Current();
  if (!prizes || !prizes->Available()) {
    SetStatus("The wheel needs the online account");
    SetTurnButton(true);
    return;
  }
  waiting_ = true;
  SetStatus("");
  // The callbacks hold a Ref instead of this, because the wheel may be destroyed before the answer
  // comes.
  Ref<GameController> self = this;
  prizes->RequestSpin(
      [self](const WheelPrizeService::Spin& spin) {
        GameController* wheel = self.get();
        if (!wheel) return;
        wheel->waiting_ = false;
        if (!spin.success) {
          wheel->SetStatus(spin.message.empty() ? "No spin this time" : spin.message);
          wheel->SetTurnButton(true);
          return;
        }
        wheel->wonAmount_ = spin.amount;
        wheel->wonCategory_ = CategoryNamed(spin.category).value_or(RewardEnum::None);
        wheel->spinId_ = spin.spinId;
        if (spin.index < static_cast<int>(wheel->PiecesOfWheel.size())) {
          const PieceFeatures& piece = wheel->PiecesOfWheel[static_cast<size_t>(spin.index)];
          if (piece.rewardAmount != spin.amount || piece.rewardCategory != wheel->wonCategory_)
            Log::Warning("Wheel piece " + std::to_string(spin.index) +
                         " differs from the title's; the popup shows the title's prize");
        }
        wheel->StartSpin(spin.index);
      },
      [self] {
        GameController* wheel = self.get();
        if (!wheel) return;
        wheel->waiting_ = false;
        wheel->SetStatus("The wheel could not reach the server. Try again!");
        wheel->SetTurnButton(true);
      });
}

void GameController::StartSpin(int index) {
  const int turns = Random::Range(5, 8);
  // Whole turns are subtracted so that the wheel spins past the target yet ends on it: a sector
  // angle of -90 with 5 turns gives -1890, which RestAngle brings back to -90.
  finalAngle = sectorsAngles[static_cast<size_t>(index)] - 360.0f * static_cast<float>(turns);
  isStarted = true;
  if (!gameObject()->activeInHierarchy()) {
    // Closed while the title was answering: the prize is given up, and the wheel rests on it.
    spinId_ = 0;
    // No coroutine runs here, so the state Spin would leave at its end is set by hand.
    currentLerpRotationTime = maxLerpRotationTime;
    isStarted = false;
    startAngle = RestAngle(finalAngle);
    SetWheelAngle(startAngle);
    rewardIndex = index;
    SetTurnButton(true);
    return;
  }
  StartCoroutine(Spin());
}

float GameController::RestAngle(float finalAngle) {
  return std::fmod(finalAngle, 360.0f) + 0.0f;  // fmod keeps the sign; -360 gives -0, read as 0
}

Routine GameController::Spin() {
  while (isStarted) {
    // A duration of zero or less counts as finished, which also avoids dividing by zero.
    float t = maxLerpRotationTime > 0 ? currentLerpRotationTime / maxLerpRotationTime : 1.0f;
    if (t > 1) t = 1;
    // Halfway through, at t = 0.5, the first curve has covered 0.75 of the way and the second 0.5;
    // both start at 0 and end at 1.
    const float eased = randomChange == 0 ? 1 - (1 - t) * (1 - t) : t * t * t * (t * (6 * t - 15) + 10);
    const float angle = startAngle + (finalAngle - startAngle) * eased;
    SetWheelAngle(angle);
    currentLerpRotationTime += Time::fixedDeltaTime();
    // The time grows after the angle is computed, so the last angle from the curve can fall short;
    // the exact final angle is set below.
    if (currentLerpRotationTime > maxLerpRotationTime || angle == finalAngle) {
      currentLerpRotationTime = maxLerpRotationTime;
      isStarted = false;
      // Folding the angle back into one turn gives the next spin a small start value, and
      // AwardByAngle reads it, so it must be set first.
      startAngle = RestAngle(finalAngle);
      SetWheelAngle(finalAngle);
      AwardByAngle();
      break;
    }
    co_await WaitForFixedUpdate();
  }
}

// Maps a resting angle in 45 degree steps to its piece: piece k rests at -45 * (k + 2), with whole
// turns removed. Piece 0 gives -90, and piece 7 gives -405, which is -45. Angles between the steps
// give -1.
int GameController::RewardIndexForAngle(int angle) {
  switch (angle) {
    case 0:
    case -360:
      return 6;
    case -315:
      return 5;
    case -270:
      return 4;
    case -225:
      return 3;
    case -180:
      return 2;
    case -135:
      return 1;
    case -90:
      return 0;
    case -45:
      return 7;
    default:
      return -1;
  }
}

void GameController::AwardByAngle() {
  // The cast drops the fraction, so -90.5 still counts as -90, while -89.5 becomes -89 and finds
  // no piece.
  const int angle = static_cast<int>(startAngle);
  Log::Info(std::to_string(angle));
  const int index = RewardIndexForAngle(angle);
  if (index < 0) {
    Log::Info("There is no reward for this angle, please check angles");
    SetTurnButton(true);
    return;
  }
  rewardIndex = index;
  // The header shows the piece the wheel came to rest on.
  if (index < static_cast<int>(PiecesOfWheel.size())) {
    if (Image* icon = rewardImageHeader.get())
      icon->sprite = PiecesOfWheel[static_cast<size_t>(index)].rewardIcon;
    if (Text* amount = rewardTextHeader.get())
      amount->text = std::to_string(PiecesOfWheel[static_cast<size_t>(index)].rewardAmount);
  }
  StartCoroutine(RewardPopup());
}

Routine GameController::RewardPopup() {
  Log::Info(std::to_string(rewardIndex));
  co_await WaitForSeconds(0.1f);
  const std::string icon = rewardIndex < static_cast<int>(PiecesOfWheel.size())
                               ? PiecesOfWheel[static_cast<size_t>(rewardIndex)].rewardIcon
                               : std::string();
  if (Image* image = rewardImagePopup.get()) image->sprite = icon;
  if (Text* amount = rewardTextPopup.get()) amount->text = std::to_string(wonAmount_) + " sats";
  // Checked after the wait: ClosePanel may have run meanwhile, and with the rotation over it does
  // not stop this coroutine. The cleared spinId_ then keeps the popup shut.
  if (wonAmount_ <= 0 || spinId_ == 0) {
    spinId_ = 0;
    SetTurnButton(true);
    co_return;
  }
  SetActive(popupPanel, true);
}

void GameController::ClaimReward() {
  // One claim per spin: the popup's buttons pay nothing once the spin is claimed or given up.
  const int64_t spin = spinId_;
  WheelPrizeService* prizes = WheelPrizeService::Current();
  // claiming_ keeps a double press from sending the same spin twice while an answer is due.
  if (spin == 0 || claiming_ || !prizes) return;
  claiming_ = true;
  rewardMultiplier = 1;
  Ref<GameController> self = this;
  prizes->RequestClaim(
      spin,
      [self, spin](const WheelPrizeService::Claim& claim) {
        GameController* wheel = self.get();
        if (!wheel) return;
        wheel->claiming_ = false;
        // A close sets spinId_ to 0 and a later spin gives it a new value, so a late answer must
        // leave the current popup and button alone.
        if (wheel->spinId_ != spin) {
          // Closed after the press: what the claim paid still shows in the balance.
          if (claim.paid)
            if (WheelPrizeService* p = WheelPrizeService::Current()) p->RefreshPoints();
          return;
        }
        // The id is dropped on an answer, paid or not, but kept by the failure callback below so
        // that the same spin can be claimed again.
        wheel->spinId_ = 0;
        SetActive(wheel->popupPanel, false);
        wheel->SetTurnButton(true);
        if (!claim.paid) {
          // A claim sent again after a lost answer finds its prize paid already: the balance shows it.
          wheel->SetStatus(claim.message.empty() ? "This prize could not be paid" : claim.message);
          if (WheelPrizeService* p = WheelPrizeService::Current()) p->RefreshPoints();
          return;
        }
        wheel->SetStatus("+" + std::to_string(claim.amount) + " sats");
        if (ParticleSystem* fx = wheel->confetiEffect.get()) {
          // The piece's own confetti picture is used when it has one; otherwise the effect keeps
          // its present texture.
          const int i = wheel->rewardIndex;
          if (i >= 0 && i < static_cast<int>(wheel->PiecesOfWheel.size()) &&
              !wheel->PiecesOfWheel[static_cast<size_t>(i)].confetiIcon.empty())
            fx->texture = wheel->PiecesOfWheel[static_cast<size_t>(i)].confetiIcon;
          fx->Play();
        }
        if (WheelPrizeService* p = WheelPrizeService::Current()) p->RefreshPoints();
      },
      [self] {
        // The claim did not reach the title: the popup stays, and CLAIM asks again.
        if (GameController* wheel = self.get()) {
          wheel->claiming_ = false;
          wheel->SetStatus("The prize could not reach the server. Try again!");
        }
      });
}

void GameController::CallRewardedAd() {
  if (!HomeScreen::IsRewardedAdReady()) return;
  if (HomeScreen* ads = HomeScreen::instance.get()) ads->ShowRewardedAd();
  DoubleReward();
}

void GameController::DoubleReward() {
  rewardMultiplier = 1;
  Log::Info("Rewards multiplier setted as " + std::to_string(rewardMultiplier));
  ClaimReward();
}

void GameController::CallRewardedAdCost() {
  Log::Info("should show reward");
  Log::Warning("A paid turn is not offered: every spin is free");
}

void GameController::ClosePanel() {
  rewardMultiplier = 1;
  // Closing gives the prize up: it is never claimed (the title pays only a claimed spin).
  spinId_ = 0;
  if (isStarted) {
    // The wheel comes to rest on the piece at once.
    StopAllCoroutines();
    // The same end state as Spin reaches, but without AwardByAngle, so no popup follows.
    isStarted = false;
    currentLerpRotationTime = maxLerpRotationTime;
    startAngle = RestAngle(finalAngle);
    SetWheelAngle(startAngle);
  }
  SetActive(popupPanel, false);
  // A request may still be out; TurnWheel then turns the press away through waiting_.
  SetTurnButton(true);
  SetActive(WheelPanel, false);
}

}  // namespace FortuneWheel

using FortuneWheelGameController = FortuneWheel::GameController;

static void wrDescribe_FortuneWheelGameController(::wr::TypeBuilder<FortuneWheelGameController>& t);
// The alias gives a name without a scope for the C function, while the type is registered under
// its dotted name.
extern "C" void wrRegister_FortuneWheelGameController() {
  ::wr::RegisterComponent<FortuneWheelGameController>("FortuneWheel.GameController",
                                                      &wrDescribe_FortuneWheelGameController);
}
static void wrDescribe_FortuneWheelGameController(::wr::TypeBuilder<FortuneWheelGameController>& t) {
  using W = FortuneWheelGameController;
  t.field("PiecesOfWheel", &W::PiecesOfWheel);
  t.field("wheelParent", &W::wheelParent);
  t.field("piecePrefab", &W::piecePrefab);
  t.field("CustomBackgrounds", &W::CustomBackgrounds);
  t.field("useCustomBackgrounds", &W::useCustomBackgrounds);
  t.field("categoryIcons", &W::categoryIcons);
  t.field("controlResultReward", &W::controlResultReward);
  t.field("turnCost", &W::turnCost);
  t.field("sectorsAngles", &W::sectorsAngles);
  t.field("maxLerpRotationTime", &W::maxLerpRotationTime);
  t.field("turnButton", &W::turnButton);
  t.field("popupPanel", &W::popupPanel);
  t.field("rewardImageHeader", &W::rewardImageHeader);
  t.field("rewardTextHeader", &W::rewardTextHeader);
  t.field("rewardImagePopup", &W::rewardImagePopup);
  t.field("rewardTextPopup", &W::rewardTextPopup);
  t.field("turnCostText", &W::turnCostText);
  t.field("confetiEffect", &W::confetiEffect);
  t.field("WheelPanel", &W::WheelPanel);
  t.field("statusText", &W::statusText);
  t.getter("startAngle", [](const W& w) { return w.startAngle; });
  t.getter("finalAngle", [](const W& w) { return w.finalAngle; });
  t.getter("rewardIndex", [](const W& w) { return w.rewardIndex; });
  t.getter("isStarted", [](const W& w) { return w.isStarted; });
  t.getter("waitingForTitle", [](const W& w) { return w.waitingForTitle(); });
  t.getter("wonAmount", [](const W& w) { return w.wonAmount(); });
  t.getter("spinId", [](const W& w) { return w.spinId(); });
  t.method("TurnWheel", &W::TurnWheel);
  t.method("ClaimReward", &W::ClaimReward);
  t.method("CallRewardedAd", &W::CallRewardedAd);
  t.method("CallRewardedAdCost", &W::CallRewardedAdCost);
  t.method("DoubleReward", &W::DoubleReward);
  t.method("ClosePanel", &W::ClosePanel);
  t.instance([] { return FortuneWheel::GameController::ins.get(); });
}
