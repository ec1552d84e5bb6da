/*
 * Reacts to the colliders tagged "PinPoint" that pass the stopper: entering one starts the
 * animation and shows its piece in the wheel's header, leaving one ends the animation.
 * AwardByAngle writes the header again at rest, so the reward shown here is a preview.
 */
#include "game/economy/Stopper.h"

#include "game/economy/FortuneWheelGameController.h"
#include "game/economy/PieceObject.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Animator.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace wr;

void Stopper::Awake() {
  animator = GetComponent<Animator>();
}

void Stopper::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("PinPoint")) return;
  if (Animator* a = animator.get()) a->SetBool("isPlay", true);
  FortuneWheel::GameController* wheel = FortuneWheel::GameController::ins.get();
  Transform* parent = other->transform()->parent();
  const PieceObject* piece = parent ? parent->GetComponent<PieceObject>() : nullptr;
  // The animation needs only the tag, but the header also needs a parent PieceObject whose index
  // lies in the wheel's list.
  if (!wheel || !piece || piece->index < 0 || piece->index >= static_cast<int>(wheel->PiecesOfWheel.size()))
    return;
  const PieceFeatures& features = wheel->PiecesOfWheel[static_cast<size_t>(piece->index)];
  if (Image* icon = wheel->rewardImageHeader.get()) icon->sprite = features.rewardIcon;
  if (Text* amount = wheel->rewardTextHeader.get()) amount->text = std::to_string(features.rewardAmount);
}

void Stopper::OnTriggerExit2D(Collider2D* other) {
  // The same tag test as on entry, so other colliders cannot end the animation.
  if (!other || !other->CompareTag("PinPoint")) return;
  if (Animator* a = animator.get()) a->SetBool("isPlay", false);
}

WR_COMPONENT(Stopper, t) {
  t.field("animator", &Stopper::animator);
}
