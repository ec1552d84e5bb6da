#pragma once
// The level scene's page switcher, the level advance rule and the level skip.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Notification.h"
#include "platform/engine/Object.h"

namespace wr {
class Camera;
}

// The level scene's pages. The scene's UiHandler lists them with their objects and what each does when the
// level starts, e.g. {"page": "Settings", "object": "Canvas/Settings", "atStart": "hide"}; a name this list
// does not know is a load error. A new page is one name here and a row in the scene generator's list.
#define WR_UI_PAGES(X) \
  X(Settings)          \
  X(LevelComplete)     \
  X(LevelFail)         \
  X(MainMenu)          \
  X(InGame)            \
  X(Upgrades)          \
  X(Chest)             \
  X(UpgradeUnlock)     \
  X(LevelSkip)
#define WR_UI_PAGE_ID(name) name,
enum class UiPageId { WR_UI_PAGES(WR_UI_PAGE_ID) };
#undef WR_UI_PAGE_ID
struct UiPage {
  enum class AtStart { Keep, Hide, Show };
  UiPageId page = UiPageId::Settings;
  wr::Ref<wr::GameObject> object;
  AtStart atStart = AtStart::Keep;
};

// What may hold the start of a level for a moment (the online layer, while the level's run ticket is
// on its way). PlayButton hands the start to the gate, which calls UiHandler::StartPlay between two
// frames, at the latest a few seconds later.
class PlayGate {
 public:
  virtual ~PlayGate() = default;
  virtual void RequestPlay() = 0;
};

class UiHandler : public wr::Component {
 public:
  wr::Ref<wr::Camera> UIcam;
  static inline wr::Ref<UiHandler> _instance;
  // Raised by StartPlay once the start panel is gone: the snake starts moving (game/snake listens).
  static inline Notification<> playPressedEvent;
  std::vector<UiPage> pages;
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

  // The page's object; null when the scene has no such page.
  wr::GameObject* Page(UiPageId page) const;
  // Shows or hides the page (nothing when the scene has none).
  void ShowPage(UiPageId page, bool on) const;
  // The running level scene's page, null when there is none (no level scene, or no such page).
  static wr::GameObject* Find(UiPageId page) { return _instance ? _instance->Page(page) : nullptr; }

  static inline PlayGate* playGate = nullptr;
  // The play button: through the gate when there is one, else StartPlay at once.
  void PlayButton();
  // The level starts: the start panel goes, the help card shows, the snake is set going.
  void StartPlay();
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
