#pragma once
// The level scene's page switcher, the level advance rule and the level skip.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Notification.h"
#include "platform/engine/Object.h"

namespace wr {
class Camera;
}

class UiHandler : public wr::Component {
 public:
  wr::Ref<wr::Camera> UIcam;
  static inline wr::Ref<UiHandler> _instance;
  // Raised by PlayButton once the start panel is gone: the snake starts moving (game/snake listens).
  static inline Notification<> playPressedEvent;
  wr::Ref<wr::GameObject> Settings_Page;
  wr::Ref<wr::GameObject> Lcomplete_Page;
  wr::Ref<wr::GameObject> Lfail_Page;
  wr::Ref<wr::GameObject> MainMenu_Page;
  wr::Ref<wr::GameObject> InagmeUI_Page;
  wr::Ref<wr::GameObject> Upgrade_Page;
  wr::Ref<wr::GameObject> Chest_Page;
  wr::Ref<wr::GameObject> Upgradeunlock_Page;
  wr::Ref<wr::GameObject> LSkip_Page;
  wr::Ref<wr::GameObject> Gamejpysticks;
  int RewardCoins = 0;
  int starsCollected = 3;
  bool coinvideobool = false;
  bool skiplvlbool = false;
  bool adkeysbool = false;
  wr::Ref<wr::GameObject> _gHelp;
  wr::Ref<wr::GameObject> _gPauseBtn;

  void Start() override;
  void Update() override;

  void PlayButton();
  void HelpDone();
  void Call_LC();
  void Call_LF();
  void Call_SkipLevel();
  // The level advance rule: moves the saved progress on and reloads the level scene.
  void Call_NextLevel();
  // The skip's delayed reload (invoked by name 1.5 s after the skip).
  void LoadScene();

  // Number of level templates of the scene's game handler (at least 1).
  static int LevelCount();
  static void ReloadActiveScene();
};
