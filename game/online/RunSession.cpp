#include "game/online/RunSession.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "game/flow/StaticVariablels.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/BuildId.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RunRecorder.h"

using namespace wr;
using nlohmann::json;

namespace RunSession {
namespace {

struct Ticket {
  std::string id;
  uint32_t seed = 0;
  double takenAt = 0;  // real seconds, for expiry
};

// Tickets are asked for ahead; one older than this is dropped (the title keeps them for two hours).
constexpr double kTicketKeepSeconds = 100 * 60;
constexpr double kPollSeconds = 0.5;

struct State : EngineSystem {
  Engine* engine = nullptr;
  int listener = 0;
  std::optional<Ticket> spare[3];
  bool asking[3] = {false, false, false};
  // The run in play.
  RunRecord record;
  std::unique_ptr<RunRecorder> recorder;
  std::optional<RunKind> kind;
  std::function<json()> pendingClaim;
  // The run that ended.
  Verdict verdict = Verdict::None;
  std::string ticket, status;
  double nextPoll = -1;
  bool polling = false;

  void OnLateFrame() override;
};

State& S() {
  static State s;
  return s;
}

double Now() {
  return S().engine ? S().engine->time().unscaledTime : 0;
}

void Call(const std::string& function, json parameter, std::function<void(const json&)> done,
          std::function<void()> failed) {
  backend::ExecuteCloudScriptRequest request;
  request.FunctionName = function;
  request.FunctionParameter = nlohmann::ordered_json(parameter);
  backend::PlayFab().ExecuteCloudScript(
      request,
      [done](const backend::ExecuteCloudScriptResult& r) {
        if (r.FunctionResult.is_object()) done(r.FunctionResult);
      },
      [failed](const backend::PlayFabError&) {
        if (failed) failed();
      });
}

void AskTicket(RunKind kind, int level) {
  State& s = S();
  const int k = static_cast<int>(kind);
  if (s.asking[k] || !backend::PlayFab().IsClientLoggedIn()) return;
  s.asking[k] = true;
  Call(
      "startRun", {{"kind", RunKindName(kind)}, {"level", level}, {"buildId", GameBuildId()}},
      [k](const json& r) {
        State& st = S();
        st.asking[k] = false;
        const json& d = r.value("data", json());
        if (!r.value("success", false) || !d.is_object() || !d.contains("ticket") ||
            !d["ticket"].is_string() || !d.contains("seed") || !d["seed"].is_number_unsigned())
          return;
        Ticket t{d["ticket"], d["seed"].get<uint32_t>(), Now()};
        st.spare[k] = t;
      },
      [k] { S().asking[k] = false; });
}

void Poll() {
  State& s = S();
  s.polling = true;
  Call(
      "getRunResult", {{"ticket", s.ticket}},
      [](const json& r) {
        State& st = S();
        st.polling = false;
        const json& d = r.value("data", json());
        const std::string state = d.is_object() ? d.value("state", "") : "";
        if (state == "verified") {
          st.verdict = Verdict::Verified;
          st.status = d.contains("score") ? "Verified: " + std::to_string(d.value("score", 0)) : "Verified";
          if (d.contains("rank"))
            st.status += " \u2014 rank " + std::to_string(d.value("rank", 0)) + " this week";
        } else if (state == "refused") {
          st.verdict = Verdict::Refused;
          st.status = "Not ranked: " + d.value("reason", std::string("refused"));
        } else {
          st.nextPoll = Now() + kPollSeconds;
        }
      },
      [] {
        S().polling = false;
        S().nextPoll = Now() + 2 * kPollSeconds;
      });
}

void Submit(const json& claim) {
  State& s = S();
  s.recorder.reset();
  const std::string bytes = EncodeRunRecord(s.record);
  json parameter = claim;
  parameter["ticket"] = s.record.ticket;
  parameter["record"] =
      crypto::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  s.ticket = s.record.ticket;
  s.verdict = Verdict::Checking;
  s.status = "checking\u2026";
  Call(
      "submitRun", parameter,
      [](const json& r) {
        State& st = S();
        const json& d = r.value("data", json());
        if (d.is_object() && d.value("state", "") == "refused") {
          st.verdict = Verdict::Refused;
          st.status = "Not ranked: " + d.value("reason", std::string("refused"));
          return;
        }
        st.nextPoll = Now() + kPollSeconds;
      },
      [] {
        State& st = S();
        st.verdict = Verdict::Offline;
        st.status = "offline: not ranked";
      });
}

void State::OnLateFrame() {
  // A run longer than a record may be is no longer recorded (the title would refuse it unplayed).
  if (recorder && recorder->frames() >= RunRecordLimits{}.maxFrames) {
    recorder.reset();
    Log::Info("This run is longer than a record may be: it stays local");
  }
  // One ticket of each kind is kept ready once the player is logged in.
  for (RunKind k : {RunKind::Endless, RunKind::Level, RunKind::Bonus})
    if (!spare[static_cast<int>(k)]) AskTicket(k, 0);
  if (pendingClaim) {
    const json claim = pendingClaim();
    pendingClaim = nullptr;
    Submit(claim);
  }
  if (verdict == Verdict::Checking && !polling && nextPoll >= 0 && Now() >= nextPoll) {
    nextPoll = -1;
    Poll();
  }
}

}  // namespace

void Install(Engine& engine) {
  State& s = S();
  if (s.engine == &engine) return;
  // An engine before this one (a test or a script that started the game again) is gone with its
  // listener and hook; only what belongs to the session is cleared.
  if (s.engine && Engine::Current() == s.engine) Uninstall();
  s.recorder.reset();
  s = State{};
  s.engine = &engine;
  engine.AddSystem(&s, SystemOrder::Default);
  s.listener = engine.AddSceneLoadedListener([](Scene scene, LoadSceneMode) {
    if (scene.name == "Main") OnRunSceneLoaded(RunKind::Endless, 0);
    // A level's ticket is asked for ahead, for any level: the record names the level played.
    else if (scene.buildIndex == 1)
      OnRunSceneLoaded(RunKind::Level, StaticVariablels::_iSelectedLevel);
    // The bonus game plays its stored level (the first one before any was stored).
    else if (scene.buildIndex == 2)
      OnRunSceneLoaded(RunKind::Bonus, std::max(1, PlayerPrefs::GetInt("LastLevel", 0)));
    else {
      S().recorder.reset();
      S().kind.reset();
    }
  });
}

void Uninstall() {
  State& s = S();
  if (!s.engine) return;
  s.recorder.reset();
  s.engine->RemoveSceneLoadedListener(s.listener);
  s.engine->RemoveSystem(&s);
  s = State{};
}

void OnRunSceneLoaded(RunKind kind, int level) {
  State& s = S();
  s.recorder.reset();
  s.pendingClaim = nullptr;
  s.verdict = Verdict::None;
  s.status.clear();
  s.kind = kind;
  const int k = static_cast<int>(kind);
  std::optional<Ticket>& t = s.spare[k];
  if (t && Now() - t->takenAt > kTicketKeepSeconds) t.reset();
  // Only a run that moves one fixed step per frame replays as it was played.
  const auto* clock = s.engine ? dynamic_cast<const ManualClock*>(&s.engine->clock()) : nullptr;
  const bool stepped = clock && std::abs(clock->frameTime() - Engine::kFixedDeltaTime) < 1e-9;
  if (t && stepped) {
    s.record = RunRecord{};
    s.record.kind = kind;
    s.record.level = static_cast<uint32_t>(level);
    s.record.model = static_cast<uint32_t>(std::max(0, static_cast<int>(StaticVariablels::_iselectupgrade)));
    s.record.seed = t->seed;
    s.record.ticket = t->id;
    s.record.buildId = GameBuildId();
    Random::InitState(t->seed);
    s.recorder = std::make_unique<RunRecorder>(*s.engine, s.record);
    t.reset();
  }
  AskTicket(kind, 0);
}

void Finish(RunKind kind, std::function<json()> claim) {
  State& s = S();
  if (!s.kind || *s.kind != kind || s.verdict != Verdict::None) return;
  if (!s.recorder) {
    s.verdict = Verdict::Offline;
    s.status = "offline: not ranked";
    return;
  }
  s.pendingClaim = std::move(claim);
}

bool RunIsTicketed() {
  return S().recorder != nullptr || S().verdict == Verdict::Checking || S().verdict == Verdict::Verified ||
         S().verdict == Verdict::Refused;
}

bool TicketReady(RunKind kind) {
  return S().spare[static_cast<int>(kind)].has_value();
}

Verdict verdict() {
  return S().verdict;
}

std::string StatusText() {
  return S().status;
}

}  // namespace RunSession
