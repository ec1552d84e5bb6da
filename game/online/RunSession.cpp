#include "game/online/RunSession.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/Toast.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/BuildId.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RunRecorder.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/CanvasGroup.h"

using namespace wr;
using nlohmann::json;

namespace RunSession {
namespace {

struct Ticket {
  std::string id;
  std::string player;  // the account it was taken for
  uint32_t seed = 0;
  double renewAt = 0;  // real seconds: from then on the title hands out a new ticket instead
};

constexpr double kPollSeconds = 0.5;
// A submission the title has not answered is kept in the preference store under this key (with its call
// id, so a resend is applied once) and sent again this often while logged in, also after a restart.
constexpr const char* kUnsentKey = "RunSubmissionsUnsent";
constexpr double kResendSeconds = 10;
constexpr size_t kUnsentKept = 8;
// A level's start waits this long at most for a ticket on its way (a login that answers late); the
// setting "runs.playHoldSeconds" changes it (scripted runs set 0: their timing must not depend on how
// fast the network answers).
constexpr double kPlayHoldSeconds = 2.5;
// A wait longer than this tells the player why the level has not started yet.
constexpr double kPlayNoticeSeconds = 0.3;

struct State : EngineSystem, PlayGate {
  Engine* engine = nullptr;
  int listener = 0;
  std::optional<Ticket> spare[3];
  bool asking[3] = {false, false, false};
  // The ticket of a run of that kind in play or being submitted: asking now would answer it again.
  std::string inPlay[3];
  // The level's start, held until its ticket is at hand (or the hold is over).
  bool playRequested = false;
  double playRequestedAt = 0;
  bool playNoticed = false;
  // A hold ran out without a ticket: later starts do not wait again until a ticket came.
  bool holdFailed = false;
  double holdSeconds = kPlayHoldSeconds;
  // The online panels are out of sight and let taps through to the run (see SyncOverlays).
  bool overlaysPassing = false;
  // The run in play.
  RunRecord record;
  std::unique_ptr<RunRecorder> recorder;
  std::optional<RunKind> kind;
  uint64_t sceneFrame = 0;  // the engine's frame count when the run's scene had loaded
  std::function<json()> pendingClaim;
  // The run that ended.
  Verdict verdict = Verdict::None;
  std::string ticket, status;
  double nextPoll = -1;
  bool polling = false;
  // Submissions waiting for the title's answer (see kUnsentKey).
  bool resending = false;
  double nextResend = 0;

  void OnLateFrame() override;
  void RequestPlay() override;
};

State& S() {
  static State s;
  return s;
}

double Now() {
  return S().engine ? S().engine->time().unscaledTime : 0;
}

void Call(const std::string& function, json parameter, std::function<void(const json&)> done,
          std::function<void()> failed, const std::string& callId = {}) {
  backend::ExecuteCloudScriptRequest request;
  request.FunctionName = function;
  request.CallId = callId;
  request.FunctionParameter = nlohmann::ordered_json(parameter);
  backend::PlayFab().ExecuteCloudScript(
      request,
      [done, failed](const backend::ExecuteCloudScriptResult& r) {
        if (r.FunctionResult.is_object())
          done(r.FunctionResult);
        else if (failed)
          failed();
      },
      [failed](const backend::PlayFabError&) {
        if (failed) failed();
      });
}

void AskTicket(RunKind kind, int level) {
  State& s = S();
  const int k = static_cast<int>(kind);
  if (s.asking[k] || !s.inPlay[k].empty() || !backend::PlayFab().IsClientLoggedIn()) return;
  s.asking[k] = true;
  Call(
      "startRun", {{"kind", RunKindName(kind)}, {"level", level}, {"buildId", GameBuildId()}},
      [k, asker = backend::PlayFab().playFabId()](const json& r) {
        State& st = S();
        st.asking[k] = false;
        const json& d = r.value("data", json());
        // An answer for the account logged in before is no ticket for this one.
        if (asker != backend::PlayFab().playFabId()) return;
        if (!r.value("success", false) || !d.is_object() || !d.contains("ticket") ||
            !d["ticket"].is_string() || !d.contains("seed") || !d["seed"].is_number_unsigned())
          return;
        const double renewIn = d.value("renewIn", 3600.0);
        Ticket t{d["ticket"], asker, d["seed"].get<uint32_t>(), Now() + std::max(0.0, renewIn)};
        if (!st.inPlay[k].empty() || t.id == st.ticket) return;  // a run took its turn meanwhile
        st.spare[k] = t;
        st.holdFailed = false;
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
          // A level's token point is booked now: the wallet reads its balance again.
          if (st.record.kind != RunKind::Endless)
            if (PlayfabGameController* online = PlayfabGameController::Instance.get()) online->GetZorit();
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

// The submissions the title has not answered yet, oldest first: [{"player", "ticket", "callId",
// "parameter"}]. Anything unreadable there is dropped with a line in the log (a submission is only worth
// its ticket's lifetime).
json LoadUnsent() {
  const json stored = json::parse(PlayerPrefs::GetString(kUnsentKey, "[]"), nullptr, false);
  if (stored.is_array()) return stored;
  Log::Warning("The stored run submissions cannot be read; they are dropped");
  return json::array();
}

void StoreUnsent(const json& unsent) {
  if (unsent.empty())
    PlayerPrefs::DeleteKey(kUnsentKey);
  else
    PlayerPrefs::SetString(kUnsentKey, unsent.dump());
  PlayerPrefs::Save();  // on the disk before the call goes out
}

void ForgetUnsent(const std::string& ticket) {
  json kept = json::array();
  for (json& e : LoadUnsent())
    if (!e.is_object() || e.value("ticket", "") != ticket) kept.push_back(std::move(e));
  StoreUnsent(kept);
}

// The title's answer to a submission of the run on screen.
void OnSubmitAnswered(const json& r) {
  State& st = S();
  const json& d = r.value("data", json());
  if (d.is_object() && d.value("state", "") == "refused") {
    st.verdict = Verdict::Refused;
    st.status = "Not ranked: " + d.value("reason", std::string("refused"));
    return;
  }
  st.verdict = Verdict::Checking;
  st.status = "checking\u2026";
  st.nextPoll = Now() + kPollSeconds;
}

// Sends the oldest unanswered submission of the player logged in again; its answer is taken like the
// first one's (the same call id: a title that had it answers as it did then).
void ResendUnsent() {
  State& s = S();
  if (s.resending || Now() < s.nextResend || !backend::PlayFab().IsClientLoggedIn()) return;
  const std::string player = backend::PlayFab().playFabId();
  s.nextResend = Now() + kResendSeconds;  // the store is read again at the next resend's time
  for (const json& e : LoadUnsent()) {
    if (!e.is_object() || e.value("player", "") != player || !e.contains("parameter")) continue;
    const std::string ticket = e.value("ticket", "");
    s.resending = true;
    Call(
        "submitRun", e["parameter"],
        [ticket](const json& r) {
          State& st = S();
          st.resending = false;
          ForgetUnsent(ticket);
          if (ticket == st.ticket) OnSubmitAnswered(r);
        },
        [] {
          State& st = S();
          st.resending = false;
          st.nextResend = Now() + kResendSeconds;
        },
        e.value("callId", ""));
    return;
  }
}

void Submit(const json& claim) {
  State& s = S();
  s.recorder.reset();
  const int k = static_cast<int>(s.record.kind);
  const std::string bytes = EncodeRunRecord(s.record);
  json parameter = claim;
  parameter["ticket"] = s.record.ticket;
  parameter["record"] =
      crypto::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  s.ticket = s.record.ticket;
  s.verdict = Verdict::Checking;
  s.status = "checking\u2026";
  // Kept until the title has answered it: a network failure or a restart sends it again.
  const std::string callId = crypto::SecureRandomHex(16);
  json unsent = LoadUnsent();
  unsent.push_back({{"player", backend::PlayFab().playFabId()},
                    {"ticket", s.record.ticket},
                    {"callId", callId},
                    {"parameter", parameter}});
  if (unsent.size() > kUnsentKept) unsent.erase(unsent.begin());
  StoreUnsent(unsent);
  const std::string ticket = s.record.ticket;
  s.resending = true;
  Call(
      "submitRun", parameter,
      [k, ticket](const json& r) {
        State& st = S();
        st.inPlay[k].clear();
        st.resending = false;
        ForgetUnsent(ticket);
        if (ticket == st.ticket) OnSubmitAnswered(r);
      },
      [k] {
        State& st = S();
        st.inPlay[k].clear();
        st.resending = false;
        st.nextResend = Now() + kResendSeconds;
        st.verdict = Verdict::Offline;
        st.status = "not sent yet: it goes when the network is back";
      },
      callId);
}

// Only a run that moves one fixed step per frame replays as it was played.
bool Stepped() {
  const State& s = S();
  const auto* clock = s.engine ? dynamic_cast<const ManualClock*>(&s.engine->clock()) : nullptr;
  return clock && std::abs(clock->frameTime() - Engine::kFixedDeltaTime) < 1e-9;
}

// The run of `kind` starts now, between two frames: on the ticket at hand it is seeded and recorded
// from the next frame on; without one it plays as before and stays local.
void BeginRun(RunKind kind, int level) {
  State& s = S();
  const int k = static_cast<int>(kind);
  std::optional<Ticket>& t = s.spare[k];
  if (t && (Now() >= t->renewAt || t->player != backend::PlayFab().playFabId())) t.reset();
  if (!t || !Stepped()) return;
  // A record holds the frames before the run too (they are replayed): after a very long stay in the
  // level's menu the run stays local.
  const uint64_t before = s.engine->time().frameCount - s.sceneFrame;
  if (before >= RunRecordLimits{}.maxFrames / 2) {
    Log::Info("The level's menu was open too long for a record: this run stays local");
    return;
  }
  s.record = RunRecord{};
  s.record.kind = kind;
  s.record.level = static_cast<uint32_t>(level);
  s.record.model = static_cast<uint32_t>(std::max(0, static_cast<int>(StaticVariablels::_iselectupgrade)));
  s.record.seed = t->seed;
  s.record.ticket = t->id;
  s.record.buildId = GameBuildId();
  s.record.startFrame = static_cast<uint32_t>(before);
  Random::InitState(t->seed);
  s.recorder = std::make_unique<RunRecorder>(*s.engine, s.record);
  s.inPlay[k] = t->id;
  t.reset();
}

// A level starts when its ticket is at hand; one on its way (the login has not answered yet, or the
// ticket was just asked for) is waited for a moment, never when there is no network, when the run
// could not be recorded anyway (a clock that does not step one fixed step a frame) or when a wait has
// already run out without one.
void StartHeldPlay() {
  State& s = S();
  if (!s.playRequested) return;
  const bool ready = s.spare[static_cast<int>(RunKind::Level)].has_value();
  const double waited = Now() - s.playRequestedAt;
  const bool wait =
      !ready && !s.holdFailed && waited < s.holdSeconds && Stepped() && net::Http().IsNetworkAvailable();
  if (wait) {
    if (!s.playNoticed && waited >= kPlayNoticeSeconds) {
      s.playNoticed = true;
      Toast::Notice("Connecting\u2026");
    }
    return;
  }
  if (!ready && s.holdSeconds > 0 && waited >= s.holdSeconds) s.holdFailed = true;
  s.playRequested = false;
  UiHandler* ui = UiHandler::_instance.get();
  if (!ui) return;
  if (s.kind == RunKind::Level && !s.recorder) BeginRun(RunKind::Level, StaticVariablels::_iSelectedLevel);
  ui->StartPlay();
}

// While a run is recorded, the online panels (a card that comes up after the login, a notice) stay out
// of sight and let the player's taps through to the run: the replay has no such panels, so a drag they
// caught would steer the replayed snake but not the played one. A card that came up meanwhile shows
// and answers once the run is over.
void SyncOverlays() {
  State& s = S();
  const bool passing = s.recorder != nullptr;
  if (passing == s.overlaysPassing) return;
  PlayfabGameController* online = PlayfabGameController::Instance.get();
  if (!online) return;
  GameObject* root = online->gameObject();
  CanvasGroup* group = root->GetComponent<CanvasGroup>();
  if (!group) group = root->AddComponent<CanvasGroup>();
  group->blocksRaycasts = !passing;
  group->alpha = passing ? 0.0f : 1.0f;
  s.overlaysPassing = passing;
}

void State::OnLateFrame() {
  // A run longer than a record may be is no longer recorded (the title would refuse it unplayed).
  if (recorder && recorder->frames() + record.startFrame >= RunRecordLimits{}.maxFrames) {
    recorder.reset();
    Log::Info("This run is longer than a record may be: it stays local");
  }
  // One ticket of each kind is kept ready once the player is logged in.
  for (RunKind k : {RunKind::Endless, RunKind::Level, RunKind::Bonus}) {
    std::optional<Ticket>& t = spare[static_cast<int>(k)];
    // A ticket is for its own player only: after a switch of account it would be refused unplayed.
    if (t && (Now() >= t->renewAt || t->player != backend::PlayFab().playFabId())) t.reset();
    if (!t) AskTicket(k, 0);
  }
  StartHeldPlay();
  if (pendingClaim) {
    const json claim = pendingClaim();
    pendingClaim = nullptr;
    Submit(claim);
  }
  ResendUnsent();
  if (verdict == Verdict::Checking && !polling && nextPoll >= 0 && Now() >= nextPoll) {
    nextPoll = -1;
    Poll();
  }
  SyncOverlays();
}

void State::RequestPlay() {
  if (playRequested) return;  // a second tap while the start waits
  playRequested = true;
  playRequestedAt = Now();
  playNoticed = false;
  // Between two frames (a scripted tap) the level may start at once; in a frame it starts at its end.
  if (engine && !engine->inFrame()) StartHeldPlay();
}

// A run that ends without a claim (the player left its scene) leaves its ticket unused on the title,
// which answers it again for the next run.
void DropRun() {
  State& s = S();
  s.recorder.reset();
  s.pendingClaim = nullptr;
  s.playRequested = false;
  if (s.kind && s.verdict == Verdict::None) s.inPlay[static_cast<int>(*s.kind)].clear();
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
  s.holdSeconds = Config::GetDouble("runs.playHoldSeconds", kPlayHoldSeconds);
  engine.AddSystem(&s, SystemOrder::Default);
  UiHandler::playGate = &s;
  s.listener = engine.AddSceneLoadedListener([](Scene scene, LoadSceneMode) {
    if (scene.name == "Main") OnRunSceneLoaded(RunKind::Endless, 0);
    // A level's ticket is asked for ahead, for any level: the record names the level played.
    else if (scene.buildIndex == 1)
      OnRunSceneLoaded(RunKind::Level, StaticVariablels::_iSelectedLevel);
    // The bonus game plays its stored level (the first one before any was stored).
    else if (scene.buildIndex == 2)
      OnRunSceneLoaded(RunKind::Bonus, std::max(1, PlayerPrefs::GetInt("LastLevel", 0)));
    else {
      DropRun();
      S().kind.reset();
    }
  });
}

void Uninstall() {
  State& s = S();
  if (!s.engine) return;
  s.recorder.reset();
  if (UiHandler::playGate == &s) UiHandler::playGate = nullptr;
  s.engine->RemoveSceneLoadedListener(s.listener);
  s.engine->RemoveSystem(&s);
  s = State{};
}

void OnRunSceneLoaded(RunKind kind, int level) {
  State& s = S();
  DropRun();
  s.verdict = Verdict::None;
  s.status.clear();
  s.kind = kind;
  s.sceneFrame = s.engine ? s.engine->time().frameCount : 0;
  // An endless run and a bonus level start with their scene; a level starts at the play button (its
  // scene is the main menu until then, and the player may stay there as long as he likes).
  if (kind != RunKind::Level) BeginRun(kind, level);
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
