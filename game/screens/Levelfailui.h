#pragma once
// The page of a lost run, over the in-game page: retry the level, skip it for a rewarded video, or take a
// coins video. A lost run pays nothing.
#include "platform/engine/Component.h"

class Levelfailui : public wr::Component {
 public:
  void Start() override;

  void call_retry();
  void call_skiplvl();
  void call_videoreward();
};
