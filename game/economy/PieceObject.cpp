/*
 * Fills one wheel piece's images and amount text from the entry at the same position in the wheel
 * registered as GameController::ins, and writes the icon it finds back into that entry.
 */
#include "game/economy/PieceObject.h"

#include "game/economy/FortuneWheelGameController.h"
#include "platform/engine/ReflectionCodecs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace wr;

void PieceObject::SetValues(int pieceNo) {
  FortuneWheel::GameController* wheel = FortuneWheel::GameController::ins.get();
  // Without a registered wheel, or with a position outside its pieces, everything stays as it was,
  // index included.
  if (!wheel || pieceNo < 0 || pieceNo >= static_cast<int>(wheel->PiecesOfWheel.size())) return;
  index = pieceNo;
  PieceFeatures& piece = wheel->PiecesOfWheel[static_cast<size_t>(pieceNo)];
  if (Image* bg = backgroundImage.get()) {
    // With five custom backgrounds, pieces 0 to 4 use them and piece 5 falls back to its own
    // colour and sprite.
    if (wheel->useCustomBackgrounds && pieceNo < static_cast<int>(wheel->CustomBackgrounds.size())) {
      bg->color = Color{1, 1, 1, 1};
      bg->sprite = wheel->CustomBackgrounds[static_cast<size_t>(pieceNo)];
    } else {
      bg->color = piece.backgroundColor;
      if (!piece.backgroundSprite.empty()) bg->sprite = piece.backgroundSprite;
    }
  }
  rewardCategory = static_cast<int32_t>(piece.rewardCategory);
  if (Text* amount = rewardAmount.get()) amount->text = std::to_string(piece.rewardAmount);
  // The loop does not stop at a match, so the last entry for a category wins; with no match the
  // icon stays unchanged.
  for (const CategoryIcons& icons : wheel->categoryIcons) {
    if (icons.category != piece.rewardCategory) continue;
    if (Image* icon = rewardIcon.get()) icon->sprite = icons.rewardIcon;
    piece.rewardIcon = icons.rewardIcon;
  }
}

WR_COMPONENT(PieceObject, t) {
  t.field("backgroundImage", &PieceObject::backgroundImage);
  t.field("rewardIcon", &PieceObject::rewardIcon);
  t.field("rewardAmount", &PieceObject::rewardAmount);
  t.field("rewardCategory", &PieceObject::rewardCategory);
  t.field("index", &PieceObject::index);
  t.method("SetValues", &PieceObject::SetValues);
}
