#pragma once
// One notice panel of the online screens: a text label on a panel object.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}  // namespace wr

class ToastUI : public wr::Component {
 public:
  wr::Ref<wr::Text> text;  // the label the notice is written to

  // Write-only: sets the label's text.
  void set_infoMessage(const std::string& message);
};
