// The title server's request handlers (/Client/<name>, cloud scripts included) on a real in-memory
// store: any request body is answered or refused with an ApiError, never a crash or undefined
// behaviour. Each input runs in a transaction that is rolled back, so every input meets the same store.
//
// Input: the call's name, a new line, then its JSON body.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "server/ApiError.h"
#include "server/ClientApi.h"
#include "server/TitleDatabase.h"
#include "server/TitleServerOptions.h"

namespace {

using nlohmann::json;
using namespace wr::server;

constexpr int64_t kNow = 1767225600;  // 2026-01-01 00:00 UTC

struct World {
  TitleServerOptions options;
  std::unique_ptr<TitleDatabase> db;
  std::string playerId;
};

World& GetWorld() {
  static World* world = [] {
    auto* w = new World;
    w->db = std::make_unique<TitleDatabase>(":memory:");
    TitleDatabase::Transaction tx(*w->db);
    CallContext ctx{*w->db, w->options, kNow, "", ""};
    const json login =
        ClientApi::Call("LoginWithCustomID", ctx,
                        {{"TitleId", "W3D01"}, {"CustomId", "fuzz-device"}, {"CreateAccount", true}});
    w->playerId = login.value("PlayFabId", "");
    tx.Commit();
    return w;
  }();
  return *world;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wr::Log::SetConsole(false);
  if (GetWorld().playerId.empty()) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  if (newline == std::string::npos || newline > 64) return 0;
  const std::string name = input.substr(0, newline);
  if (!ClientApi::IsKnown(name)) return 0;
  const json body = json::parse(input.begin() + long(newline) + 1, input.end(), nullptr, false);
  if (body.is_discarded() || !body.is_object()) return 0;

  World& w = GetWorld();
  TitleDatabase::Transaction tx(*w.db);  // never committed
  CallContext ctx{*w.db, w.options, kNow, ClientApi::NeedsTicket(name) ? w.playerId : "", ""};
  try {
    const json answer = ClientApi::Call(name, ctx, body);
    (void)answer.dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const ApiError& e) {
    (void)e.ToJson().dump(-1, ' ', false, json::error_handler_t::replace);
  }
  return 0;
}
