/*
 * Takes clicks by button name, so one method can serve several buttons.
 */
#pragma once
// Retry button dispatcher.
#include <string>

#include "platform/engine/Component.h"

class UI_Handler : public wr::Component {
 public:
  void OnBtn_Click(std::string name);
};
