#pragma once
// The rate-us popup: five stars; four or five lead to the store app, one to three to a thank-you button.
// Leaving through either button stores "IsRated" = "true", so the popup is never offered again.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Notification.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}

using RateSuccessCheck = std::function<void()>;

class RatePopHandler : public wr::Component {
 public:
  static inline wr::Ref<RatePopHandler> instance;
  // Raised when the player leaves through either button.
  static inline Notification<RateSuccessCheck> RateSuccessCallBack;

  wr::Ref<wr::Transform> PopUp;                    // the sliding panel
  std::vector<wr::Ref<wr::GameObject>> FillStars;  // the five lit stars, in star order
  wr::Ref<wr::GameObject> RateBtn;
  wr::Ref<wr::GameObject> ThankYouBtn;
  wr::Ref<wr::Text> Desc;

  void Awake() override;

  void Open();
  // A star button (1..5).
  void StarClick(int StarCount);
  void RateClick();
  void ThankYouClick();
  void Close();
};
