#pragma once
// One notice panel of the online screens: a text label on a panel object. A notice stays up for
// `showSeconds` (game seconds), then the panel hides; 0 keeps it up until the screen hides it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}  // namespace wr

class ToastUI : public wr::Component {
 public:
  wr::Ref<wr::Text> text;  // the label the notice is written to
  float showSeconds = 2.5f;

  // Write-only: sets the label's text (and starts the time the notice stays up).
  void set_infoMessage(const std::string& message);
  void Hide();
};
