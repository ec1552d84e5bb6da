#pragma once
// The loading label of the boot and skip pages: each time it is shown it starts empty, spells its text out
// and then lets the trailing dots run; while shown it writes each scene load's mode to the log.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}

class LoadingAnim : public wr::Component {
 public:
  std::string str = "Loading...";
  float charsPerSecond = 14;  // how fast the text is spelled out
  float dotPeriod = 0.35f;    // seconds per step of the running dots once it is complete

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The text shown after `seconds` of being visible (padded with spaces to the full length, so that a
  // centred label does not jump while it grows).
  std::string TextAt(double seconds) const;

 private:
  wr::Ref<wr::Text> label_;
  int listener_ = -1;
  double shownAt_ = 0;
};
