#include "game/online/ToastUI.h"

#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

void ToastUI::set_infoMessage(const std::string& message) {
  if (wr::Text* label = text.get()) label->text = message;
}

WR_COMPONENT(ToastUI, t) {
  t.field("text", &ToastUI::text);
  t.method("set_infoMessage", &ToastUI::set_infoMessage);
}
