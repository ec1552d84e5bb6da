#pragma once
// Wallet-app withdrawals that the wallet app reported as paid and the title has not booked yet. Each one
// is kept in the preference store (key "walletBookings") from the wallet app's answer until the title's
// booking answer, so a booking that could not be made (no login yet, no network, a refusal) is made
// later, also after a restart. The booking call's id is derived from the transaction id alone, and every
// parameter of the call is kept with it, so a repeat after a lost answer is applied once by the title.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WalletBooking {
  std::string transactionId;
  int amount = 0;         // whole units handed to the wallet app
  bool inSats = true;     // points (true) or Zorit (false)
  int64_t timestamp = 0;  // Unix seconds of the answer; sent with a Zorit booking, the same on every try
  std::string reason;     // why the last try did not book it; empty before the first try

  // The id of the booking call: the transaction id when the title takes it as a call id (1 to 64
  // letters, digits, '-' or '_'), else "wtx-" and the first 40 hex digits of its SHA-256.
  std::string callId() const;
  // "Your withdrawal of 9 sats is waiting to be booked" (or "9 Zorit").
  std::string waitingText() const;
};

namespace WalletBookings {
inline constexpr const char* kKey = "walletBookings";

// The stored bookings, oldest first. Entries that cannot be read are kept in the store untouched and
// reported once in the log; they are not returned.
std::vector<WalletBooking> Load();
// Adds a booking, or updates the one with the same transaction id, and waits until it is on the disk.
// False (and nothing is written) when the stored bookings cannot be read: they are never written over.
bool Put(const WalletBooking& booking);
void Remove(const std::string& transactionId);
std::optional<WalletBooking> Find(const std::string& transactionId);
}  // namespace WalletBookings
