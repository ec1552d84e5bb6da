#pragma once
// The in-game page: level number, key slots with their fly-in animation, and the settings, skip and
// bonus game buttons.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
class Button;
}  // namespace wr

class ingameui : public wr::Component {
 public:
  static inline wr::Ref<ingameui> _instance;
  wr::Ref<wr::Text> Levelnum;
  std::vector<wr::Ref<wr::GameObject>> mlist_Keys;
  std::vector<wr::Ref<wr::GameObject>> mlist_AnimKeys;
  wr::Ref<wr::Text> bonusgametext;
  wr::Ref<wr::Button> Bonusgamebtn;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void Enable_Key();
  void Call_KeyAnim();
  void Call_Bonusgame();
  void call_settings();
  void call_reset();
  void call_skiplvl();
};
