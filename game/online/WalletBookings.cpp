/*
 * Keeps the bookings as one JSON array under a single preference key. Put and Remove read the
 * whole array, change it and write it back, while Load and Find only read. Entries stay raw JSON
 * during a change, so one that cannot be turned into a WalletBooking passes through unaltered.
 */
#include "game/online/WalletBookings.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/crypto/Sha256.h"

using nlohmann::json;
namespace Log = wr::Log;
using wr::PlayerPrefs::GetString;
using wr::PlayerPrefs::SetString;

namespace {

// Null and an empty array mean different things to the callers. No stored text gives an empty
// array that may be filled; text that does not parse to an array gives null, and then nothing may
// be written.
json LoadArray() {
  const std::string text = GetString(WalletBookings::kKey, "");
  if (text.empty()) return json::array();
  // With false as the last argument a syntax error yields a discarded value instead of an
  // exception, and that value fails the array test below.
  json stored = json::parse(text, nullptr, false);
  if (!stored.is_array()) {
    Log::Error("The stored wallet bookings cannot be read; they are kept as they are and not booked");
    return json();
  }
  return stored;
}

std::optional<WalletBooking> FromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  WalletBooking b;
  const auto id = j.find("transactionId");
  const auto amount = j.find("amount");
  if (id == j.end() || !id->is_string() || amount == j.end() || !amount->is_number_integer())
    return std::nullopt;
  b.transactionId = id->get<std::string>();
  b.amount = amount->get<int>();
  // These three may be absent from an entry and then take a default; the id and the amount may
  // not.
  b.inSats = j.value("inSats", true);
  b.timestamp = j.value("timestamp", int64_t{0});
  b.reason = j.value("reason", std::string());
  if (b.transactionId.empty() || b.amount < 1) return std::nullopt;
  return b;
}

json ToJson(const WalletBooking& b) {
  return {{"transactionId", b.transactionId},
          {"amount", b.amount},
          {"inSats", b.inSats},
          {"timestamp", b.timestamp},
          {"reason", b.reason}};
}

// Looks at the raw entry, so one that FromJson rejects for its amount can still be replaced or
// removed by its id.
bool SameId(const json& j, const std::string& id) {
  return j.is_object() && j.contains("transactionId") && j["transactionId"] == id;
}

}  // namespace

std::string WalletBooking::callId() const {
  const bool usable = !transactionId.empty() && transactionId.size() <= 64 &&
                      std::all_of(transactionId.begin(), transactionId.end(), [](char c) {
                        // isalnum is undefined for negative values, which a plain char can hold
                        // for bytes above 127.
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
                      });
  // The id "a b" contains a blank and is hashed; the result has 4 + 40 = 44 characters and so
  // keeps within the 64 allowed.
  return usable ? transactionId : "wtx-" + wr::crypto::Sha256Hex(transactionId).substr(0, 40);
}

std::string WalletBooking::waitingText() const {
  return "Your withdrawal of " + std::to_string(amount) + (inSats ? " sats" : " Zorit") +
         " is waiting to be booked";
}

std::vector<WalletBooking> WalletBookings::Load() {
  std::vector<WalletBooking> out;
  const json stored = LoadArray();
  if (!stored.is_array()) return out;
  for (const json& j : stored) {
    if (std::optional<WalletBooking> b = FromJson(j)) {
      out.push_back(std::move(*b));
    } else {
      Log::Error("A stored wallet booking cannot be read; it is kept and not booked: " + j.dump());
    }
  }
  return out;
}

bool WalletBookings::Put(const WalletBooking& booking) {
  json stored = LoadArray();
  if (!stored.is_array()) {
    // Never write over what could not be read: the player's record of an unbooked payment.
    Log::Error("Wallet transaction " + booking.transactionId + " could not be stored for booking");
    return false;
  }
  bool known = false;
  for (json& j : stored) {
    if (SameId(j, booking.transactionId)) {
      // Overwriting in place keeps the entry's position, and with it the oldest-first order.
      j = ToJson(booking);
      known = true;
      break;
    }
  }
  if (!known) stored.push_back(ToJson(booking));
  SetString(kKey, stored.dump());
  // The wallet app's answer comes once: it is on the disk before anything that follows it.
  wr::PlayerPrefs::Save();
  return true;
}

void WalletBookings::Remove(const std::string& transactionId) {
  json stored = LoadArray();
  if (!stored.is_array()) return;
  json kept = json::array();
  for (json& j : stored)
    if (!SameId(j, transactionId)) kept.push_back(std::move(j));
  // Without the key the next LoadArray gets its empty default and starts a new array.
  if (kept.empty()) {
    wr::PlayerPrefs::DeleteKey(kKey);
  } else {
    SetString(kKey, kept.dump());
  }
}

std::optional<WalletBooking> WalletBookings::Find(const std::string& transactionId) {
  for (WalletBooking& b : Load())
    if (b.transactionId == transactionId) return b;
  return std::nullopt;
}
