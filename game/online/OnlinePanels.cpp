/*
 * Carries the menu panels' requests to the title and turns the answers into callbacks. A spin
 * yields a spinId, which the panel hands back through ClaimFortuneWheel to collect that spin's
 * prize. For the wheel, a refusal by the title is still an answer and goes to onAnswer, while a
 * failed call goes to onFailure; the share reward has one callback for both. Callbacks may be
 * empty, as they are tested before use.
 */
#include "game/online/OnlinePanels.h"

#include <optional>
#include <utility>

#include "game/online/PlayfabGameController_local.h"
#include "game/online/ResponseData.h"
#include "platform/base/Log.h"

using namespace wr;
using nlohmann::json;
using nlohmann::ordered_json;

// Reports through one of the two callbacks per reply. onAnswer also receives refusals, with
// success false and the title's text in message; onFailure covers failed calls and successful
// answers without a usable piece.
void OnlinePanels::SpinFortuneWheel(std::function<void(const PlayfabGameController::WheelSpin&)> onAnswer,
                                    std::function<void()> onFailure) {
  c_.ExecuteFunction(
      "spinFortuneWheel", std::nullopt, true,
      [onAnswer, onFailure](PlayfabGameController&, const json& r) {
        const ResponseData answer = ResponseData::FromJson(r);
        PlayfabGameController::WheelSpin spin;
        spin.success = answer.type == "spinFortuneWheel" && answer.success;
        // These fields are optional. Each is type-checked before conversion, because nlohmann's
        // conversion throws on a mismatched type; a missing or mistyped one keeps the default from
        // WheelSpin.
        if (r.is_object()) {
          if (auto it = r.find("rewardCategory"); it != r.end() && it->is_string()) spin.category = *it;
          if (auto it = r.find("rewardAmount"); it != r.end() && it->is_number_integer()) spin.amount = *it;
          if (auto it = r.find("spinId"); it != r.end() && it->is_number_integer()) spin.spinId = *it;
        }
        if (spin.success) {
          const std::optional<int> index = online_local::ParseDecimalInt32(answer.data);
          // Accepted pieces are 0 to 7. A reply of "7" passes, while "8", "-1" or text that is no
          // number ends in onFailure, so the panel does not receive an index outside that range.
          if (!index || *index < 0 || *index > 7) {
            Log::Warning("The wheel answer names no piece (\"" + answer.data + "\")");
            if (onFailure) onFailure();
            return;
          }
          spin.index = *index;
        } else {
          // The data field has two meanings: the piece's index after a successful spin, the reason
          // after a refusal.
          spin.message = answer.data;
        }
        if (onAnswer) onAnswer(spin);
      },
      [onFailure](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("Failed to spin the wheel: " + error.GenerateErrorReport());
        if (onFailure) onFailure();
      });
}

void OnlinePanels::ClaimFortuneWheel(int64_t spinId,
                                     std::function<void(bool, int, const std::string&)> onAnswer,
                                     std::function<void()> onFailure) {
  c_.ExecuteFunction(
      "claimFortuneWheel", ordered_json{{"spinId", spinId}}, false,
      [onAnswer](PlayfabGameController&, const json& r) {
        const ResponseData answer = ResponseData::FromJson(r);
        const bool paid = answer.type == "claimFortuneWheel" && answer.success;
        // Once the title says it paid, an unreadable amount becomes 0 but the claim is still
        // reported as paid. A refusal also gives 0, together with the title's text as the message.
        const int amount = paid ? online_local::ParseDecimalInt32(answer.data).value_or(0) : 0;
        if (onAnswer) onAnswer(paid, amount, paid ? std::string() : answer.data);
      },
      [onFailure](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("Failed to claim the wheel's prize: " + error.GenerateErrorReport());
        if (onFailure) onFailure();
      });
}

// onAnswer gets (true, false) for a new grant, (false, true) when it was granted before, and
// (false, false) for any other refusal or a failed call.
void OnlinePanels::GrantShareReward(const std::string& url,
                                    std::function<void(bool granted, bool alreadyGranted)> onAnswer) {
  c_.ExecuteFunction(
      "grantShareReward", ordered_json{{"url", url}}, false,
      [onAnswer](PlayfabGameController& c, const json& r) {
        const ResponseData answer = ResponseData::FromJson(r);
        const bool mine = answer.type == "grantShareReward";
        // Points are read again just for a new grant, since the other outcomes report no payment.
        // The earlier-grant case below depends on the exact text "Already Granted".
        if (mine && answer.success) c.GetPoint();
        if (onAnswer)
          onAnswer(mine && answer.success, mine && !answer.success && answer.data == "Already Granted");
      },
      [onAnswer](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("The visit reward could not be claimed: " + error.GenerateErrorReport());
        if (onAnswer) onAnswer(false, false);
      });
}
