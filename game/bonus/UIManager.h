#pragma once
// The bonus level screen: the win panel with its texts, the level-failed panel, the first level's hand
// hint, the menu animator and the reward buttons.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
class Animator;
}  // namespace wr
class Cutter;

class UIManager : public wr::Component {
 public:
  static inline wr::Ref<UIManager> instance;

  wr::Ref<wr::Text> collectedPointsText;
  wr::Ref<wr::Text> levelCompletdText;
  wr::Ref<wr::GameObject> Gamewinpopup;
  wr::Ref<wr::GameObject> LFpopup;
  wr::Ref<wr::GameObject> Handhalp;
  wr::Ref<wr::Animator> menuAnim;

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  void HideMenu();
  void Next();
  void GetReward(bool get);
  void GetReward2(bool get);
  void call_videoreward();
  // Shows the level-failed panel (a ball hit an obstacle, or every ball is gone).
  void ShowLevelFailed();

 private:
  int loseHandler_ = 0;
  wr::Ref<Cutter> hintCutter_;
};
