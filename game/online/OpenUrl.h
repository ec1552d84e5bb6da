#pragma once
// A link button. It opens its page in the browser and, for a rewarding link, asks the title for the visit
// reward when the app loses focus to that page. The title pays each account once per link; the flag
// stored under the link's address only remembers what the title confirmed (granted now or before), so
// a second device of the same account gets nothing more, and a failed call leaves the next visit to ask
// again. Nothing is asked for when the page did not open.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class PlayfabGameController;

class OpenUrl : public wr::Component {
 public:
  std::string url;  // the page, and the preference key of the reward flag
  bool isRewarding = false;
  bool isVisiting = false;
  wr::Ref<wr::GameObject> checkImage;  // optional: shown once the reward is granted
  wr::Ref<PlayfabGameController> playfabGameController;

  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;
  void VisitUrl();
  // Opens a page in the browser; when no browser takes it, the player gets a notice saying so.
  static bool Open(const std::string& address);
  static constexpr const char* kNoBrowserNotice = "No browser could open the link";

  // A reward request is out.
  bool claiming() const { return claiming_; }

 private:
  void Granted(bool now);
  bool claiming_ = false;
};
