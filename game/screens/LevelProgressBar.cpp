/*
 * Turns the head's z position into a fill fraction each frame. Update first shows or hides the bar
 * by the game state, then relies on Locate for the two end points, which are looked up by tag
 * until both exist and are then kept.
 */
#include "game/screens/LevelProgressBar.h"

#include <algorithm>

#include "game/flow/GameHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Image.h"

using namespace wr;

// The finish comes with the level template, placed when the level starts; the bar finds it then.
bool LevelProgressBar::Locate() {
  if (located_) return true;
  Engine* engine = Engine::Current();
  if (!engine) return false;
  GameObject* head = engine->FindWithTag("Head");
  GameObject* finish = engine->FindWithTag("Finish");
  if (!head || !finish) return false;
  head_ = head;
  startZ_ = head->transform()->position().z;
  finishZ_ = finish->transform()->position().z;
  // A finish not clearly ahead of the head leaves this false, so the lookup repeats next frame and
  // Update never divides by zero.
  located_ = finishZ_ > startZ_ + 0.01f;
  return located_;
}

void LevelProgressBar::Update() {
  using State = GameHandler::e_GameState;
  const bool over = GameHandler::_instance && (GameHandler::_instance->m_GameState == State::LC ||
                                               GameHandler::_instance->m_GameState == State::LF);
  if (GameObject* b = bar.get(); b && b->activeSelf() == over) b->SetActive(!over);
  if (over || !Locate()) return;
  // With start 2 and finish 102, a head at 27 gives 0.25. If the head is gone, the last value
  // stays.
  if (GameObject* head = head_.get())
    progress_ = std::clamp((head->transform()->position().z - startZ_) / (finishZ_ - startZ_), 0.0f, 1.0f);
  if (Image* f = fill.get()) f->set_fillAmount(progress_);
}

WR_COMPONENT(LevelProgressBar, t) {
  t.field("fill", &LevelProgressBar::fill);
  t.field("bar", &LevelProgressBar::bar);
  t.getter("progress", [](const LevelProgressBar& b) { return b.progress(); });
}
