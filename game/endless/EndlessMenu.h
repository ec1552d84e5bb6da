#pragma once
// The endless mode's start menu: the best scores, play, and the way back to the level game.
#include <string>

#include "game/endless/HighscoreTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}

class EndlessMenu : public wr::Component {
 public:
  wr::Ref<wr::Text> scoresText;
  std::string highscorePath = HighscoreTable::kDefaultPath;

  void Start() override;
  void Play();
  void BackToLevels();
};
