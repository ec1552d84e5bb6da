/*
 * Reloads the active scene when given "Btn_Retry"; other names do nothing.
 */
#include "game/flow/UI_Handler.h"

#include "game/flow/UiHandler.h"
#include "platform/engine/Reflection.h"

void UI_Handler::OnBtn_Click(std::string name) {
  if (name == "Btn_Retry") UiHandler::ReloadActiveScene();
}

WR_COMPONENT(UI_Handler, t) {
  t.method("OnBtn_Click", &UI_Handler::OnBtn_Click);
}
