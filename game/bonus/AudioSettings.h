#pragma once
// The bonus game's sound toggle: `on` shows while the sound is on, `off` otherwise.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class AudioSettings : public wr::Component {
 public:
  wr::Ref<wr::GameObject> on, off;

  void Start() override;
  void ChangeSettings();

 private:
  void Show(bool soundOn);
};
