/*
 * Writes a notice to the label and schedules the hiding of its panel.
 */
#include "game/online/ToastUI.h"

#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

void ToastUI::set_infoMessage(const std::string& message) {
  if (wr::Text* label = text.get()) label->text = message;
  // Without this, the timer of an earlier notice would hide a newer one too soon.
  CancelInvoke("Hide");
  if (showSeconds > 0) Invoke("Hide", showSeconds);
}

void ToastUI::Hide() {
  gameObject()->SetActive(false);
}

WR_COMPONENT(ToastUI, t) {
  t.field("text", &ToastUI::text);
  t.field("showSeconds", &ToastUI::showSeconds);
  t.method("set_infoMessage", &ToastUI::set_infoMessage);
  t.method("Hide", &ToastUI::Hide);
}
