#pragma once
// The title's cloud-script functions: one row each, read by the title server (its dispatch and the calls
// it may run on a reader connection), by the backend client (which sends only these names, a call id only
// with the writing ones) and rendered into server/README.md's function list. A new function is one row
// here plus its handler in server/CloudScripts.cpp.
#include <array>
#include <string_view>

namespace wr::backend {

enum class CloudAccess { Read, Write };

struct CloudParameter {
  std::string_view name;
  std::string_view range;  // what the title accepts, as the README shows it
};

struct CloudFunction {
  std::string_view name;
  CloudAccess access = CloudAccess::Write;
  std::array<CloudParameter, 6> parameters{};  // in order; unused slots have an empty name
  std::string_view answer;                     // the FunctionResult's "data"
};

inline constexpr CloudFunction kCloudFunctions[] = {
    {"createUser", CloudAccess::Write, {}, "text: \"created\" or \"exists\""},
    {"hasDayPassed", CloudAccess::Read, {}, "text"},
    {"getPoints", CloudAccess::Read, {}, "text: the \"PT\" balance"},
    {"getsatRedeemed", CloudAccess::Read, {}, "text: sats redeemed today"},
    {"addPoint", CloudAccess::Write, {{{"amount", "1..maxPointGrantPerCall"}}}, "text: the new balance"},
    {"subtractPoint", CloudAccess::Write, {{{"amount", "1..2147483647"}}}, "text: the new balance"},
    {"UpdateHighScore", CloudAccess::Write, {{{"amount", "0..maxScore"}}}, "text: the best score so far"},
    {"withdraw", CloudAccess::Write, {{{"amount", "0..2147483647 (sats)"}}}, "text"},
    {"setsatRedeemed", CloudAccess::Write, {}, "text: \"0\""},
    {"getZorit", CloudAccess::Read, {}, "number: the balance"},
    {"addZorit",
     CloudAccess::Write,
     {{{"score", "-2147483648..maxZoritGrantPerCall, not 0"},
       {"type", "text, at most 200 bytes, optional"},
       {"timestamp", "integer"},
       {"isTournamentFee", "false, optional"}}},
     "text: the new balance (\"3.00\")"},
    {"withdrawZorit",
     CloudAccess::Write,
     {{{"address", "text, at most 128 bytes"},
       {"amountInZorit", "0.01..1000000000"},
       {"symbol", "text, at most 16 bytes"},
       {"market", "text, at most 32 bytes"},
       {"timestamp", "integer"}}},
     "text"},
    {"isEnrolledInTournament",
     CloudAccess::Read,
     {{{"leaderBoard", "\"Daily\", \"PlayerScore\", \"Monthly\""}}},
     "text"},
    {"subtractZoritForTournament",
     CloudAccess::Write,
     {{{"amount", "32-bit integer"},
       {"isTournamentFee", "true"},
       {"leaderBoard", "\"Daily\", \"PlayerScore\", \"Monthly\""}}},
     "text"},
    {"RedeemReferral", CloudAccess::Write, {{{"referralCode", "text, at most 64 bytes"}}}, "text"},
    {"grantShareReward",
     CloudAccess::Write,
     {{{"url", "text, at most 2048 bytes"}}},
     "text: the points paid"},
    {"spinFortuneWheel", CloudAccess::Write, {}, "text: the piece drawn (\"0\"..\"7\"), with \"spinId\""},
    {"claimFortuneWheel",
     CloudAccess::Write,
     {{{"spinId", "1..9223372036854775807, the latest spin"}}},
     "text: the points paid"},
    {"getUserData",
     CloudAccess::Write,
     {{{"client_id", "text, at most 256 bytes"},
       {"code_verifier", "43..128 of A-Z a-z 0-9 - . _ ~"},
       {"grant_type", "\"authorization_code\""},
       {"redirect_uri", "text, at most 2048 bytes"},
       {"code", "text, 1..256 bytes"}}},
     "object: {\"email\", \"gamertag\"}"},
    {"getLedger",
     CloudAccess::Read,
     {{{"page", "0..1000000, optional (0)"}, {"pageSize", "1..100, optional (20)"}}},
     "object: {\"entries\", \"hasMore\"}"},
    {"startRun",
     CloudAccess::Write,
     {{{"kind", "\"endless\", \"level\", \"bonus\""},
       {"level", "0..10000, optional (0)"},
       {"buildId", "text, 1..64 bytes"}}},
     "object: {\"ticket\", \"seed\", \"expiresAt\", \"renewIn\"}, the player's open ticket of that kind and "
     "level while there is one"},
    {"submitRun",
     CloudAccess::Write,
     {{{"ticket", "text, at most 64 bytes"},
       {"score", "32-bit integer (endless)"},
       {"coins", "32-bit integer (level)"},
       {"balls", "32-bit integer (bonus)"},
       {"record", "Base64 of a run record, at most runMaxRecordBytes"}}},
     "object: {\"state\": \"checking\"} or {\"state\": \"refused\", \"reason\"}"},
    {"getRunResult",
     CloudAccess::Read,
     {{{"ticket", "text, at most 64 bytes"}}},
     "object: {\"state\", \"score\", \"rank\", \"reason\"}"},
};

// The row of `name`, null when the title has no such function.
constexpr const CloudFunction* FindCloudFunction(std::string_view name) {
  for (const CloudFunction& f : kCloudFunctions)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace wr::backend
