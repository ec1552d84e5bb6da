#pragma once
// What the fortune wheel asks of the online account, which lives in a higher layer: a spin that the
// title draws and records, the claim that has it pay that spin, and a fresh read of the points balance. The
// online layer provides it when its types are registered; without it the wheel tells the player it needs the
// online account.
#include <cstdint>
#include <functional>
#include <string>

class WheelPrizeService {
 public:
  // One spin as the title decided it.
  struct Spin {
    bool success = false;  // false: refused (the day's prizes are given); `message` says why
    int index = -1;        // the piece won, 0..7
    std::string category;  // the piece's category name ("Money")
    int amount = 0;
    int64_t spinId = 0;  // what the claim names
    std::string message;
  };
  // The title's answer to a claim: paid (`amount` points), or refused with `message`.
  struct Claim {
    bool paid = false;
    int amount = 0;
    std::string message;
  };

  virtual ~WheelPrizeService() = default;
  // There is an account to spin for.
  virtual bool Available() const = 0;
  // Exactly one of the handlers runs later (none when the account is gone by then).
  virtual void RequestSpin(std::function<void(const Spin&)> onAnswer, std::function<void()> onFailure) = 0;
  // Has the title pay spin `spinId`; exactly one of the handlers runs later, as for a spin.
  virtual void RequestClaim(int64_t spinId, std::function<void(const Claim&)> onAnswer,
                            std::function<void()> onFailure) = 0;
  virtual void RefreshPoints() = 0;

  static WheelPrizeService* Current();
  // The service in use (not owned); nullptr removes it.
  static void Provide(WheelPrizeService* service);
};
