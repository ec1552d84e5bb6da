#pragma once
// The page of a won level: pays the run's coins, grants a Zorit, plays the stars, moves the bar towards the
// next snake model (opening the unlock page when it fills), and offers next, retry, bonus game, chests and a
// coins video. It offers the rate prompt once, at the facade's configured level.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wr {
class Text;
class Image;
class Button;
class Animator;
}  // namespace wr

class levelcompleteui : public wr::Component {
 public:
  static inline wr::Ref<levelcompleteui> _instance;

  wr::Ref<wr::Text> Reward_text;
  wr::Ref<wr::Text> Text_LevelNum;
  wr::Ref<wr::Image> upgradeunlockbar;  // a filled image, 0..1
  wr::Ref<wr::Text> upgradeunlocktext;
  // One per star; each star's object also has an image (the star at rest) and an audio source.
  std::vector<wr::Ref<wr::Animator>> Star_Animators;
  wr::Ref<wr::GameObject> _gBtn_Next;
  wr::Ref<wr::GameObject> _gBtn_ChestOpen;
  wr::Ref<wr::Button> Bonusgame;
  wr::Ref<wr::Text> bonusgametext;
  float levelsTarget = 5;  // won levels per step of upgrade progress

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void call_nextlevel();
  void call_retry();
  void call_upgrade();
  void Call_Bonusgame();
  void call_chestpage();
  void call_videoreward();
  // Next button on, chest button off (the chests screen calls it when it is done).
  void ResetBtns();
  // Every star's resting image and animator off.
  void ResetLCStars();
  void callratepopup();

  // Won levels counted towards the next upgrade ("_lvlcompleteCount").
  static int lvlcompleteCount();
  static void set_lvlcompleteCount(int value);
  // The next-level step: the upgrades page after levels 6, 10 and 15, else an interstitial request and the
  // level advance rule. The unlock page's free claim runs it too.
  static void NextLevelStep();
  // "20", "33.33333": a percentage as the bar's caption writes it before the bar moves.
  static std::string FormatPercent(float percent);

 private:
  wr::Routine StarRoutine();
  wr::Routine ProgressRoutine();
  void SetBar(float fill);
  float Bar() const;
  float barFallback_ = 0;  // the bar's value when the scene has no bar image
  wr::Coroutine stars_, progress_;
};
