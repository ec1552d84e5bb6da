#pragma once
// The thin progress bar of the in-game page: how far the head has come from its start towards the finish
// line. It hides once the run has an outcome, so it never shows on the result pages.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class Image;
}

class LevelProgressBar : public wr::Component {
 public:
  wr::Ref<wr::Image> fill;      // a filled image (horizontal) showing the progress
  wr::Ref<wr::GameObject> bar;  // what is hidden on an outcome (the bar with its track)

  void Update() override;

  // 0 at the start, 1 at the finish line.
  float progress() const { return progress_; }

 private:
  bool Locate();
  wr::Ref<wr::GameObject> head_;
  float startZ_ = 0, finishZ_ = 0;
  bool located_ = false;
  float progress_ = 0;
};
