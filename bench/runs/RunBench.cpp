// Verified runs. Replay: a recorded 5-minute endless run, the worst case of a 30-minute one (the longest
// record taken), a won level and won bonus levels (the first and the last), replayed headless on this thread;
// beside each its peer, the same run played live by the bot while it is recorded (same frames, same world).
// "x_realtime" is game time over wall time. Verifier: 64 players submit at once to a title server with one
// verifier worker process per core; the runs verified per second and each submission's wait until its verdict
// (p50, p99, max).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <span>
#include <thread>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/RunBot.h"
#include "platform/base/BuildId.h"
#include "platform/base/Log.h"
#include "platform/crypto/Base64.h"
#include "server/RunWorkerProcess.h"
#include "server/TitleServer.h"

namespace {
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Plays the bot's run on first use and keeps it for the life of the process, so repeated calls of
// a benchmark function replay one recording instead of playing it again. The returned reference
// stays valid as more runs are added, since a std::map does not move its elements.
const wr::BotRun& Recorded(wr::RunKind kind, uint32_t frames, bool stopAtEnd, uint32_t level) {
  static std::map<std::tuple<int, uint32_t, uint32_t>, wr::BotRun> cache;
  auto key = std::tuple{static_cast<int>(kind), frames, level};
  auto it = cache.find(key);
  if (it == cache.end()) {
    wr::Log::SetConsole(false);
    it = cache
             .emplace(
                 key,
                 wr::PlayBotRun(
                     {.kind = kind, .level = level, .seed = 77, .maxFrames = frames, .stopAtEnd = stopAtEnd}))
             .first;
  }
  return it->second;
}

// The counter is multiplied by the iteration count and divided by the measured time. For 15000
// frames of 0.02 s, one iteration stands for 300 s of game time, so a replay taking 0.1 s would
// show 3000.
void Report(benchmark::State& state, uint32_t frames) {
  state.counters["frames"] = frames;
  state.counters["x_realtime"] =
      benchmark::Counter(static_cast<double>(frames) * 0.02, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Replay(benchmark::State& state, wr::RunKind kind, uint32_t frames, bool stopAtEnd,
               uint32_t level = 1) {
  const wr::BotRun& run = Recorded(kind, frames, stopAtEnd, level);
  // Only runs meant to stop at their end must have ended; the endless ones are cut off at the
  // frame limit.
  if (!run.outcome.ended && stopAtEnd) return state.SkipWithError("the bot's run did not end");
  for (auto _ : state) {
    const wr::ReplayResult r = wr::ReplayRun(run.record);
    benchmark::DoNotOptimize(r.outcome.score);
    // The whole outcome is compared, not just the score, so a replay that diverges reports an
    // error instead of a time.
    if (!(r.outcome == run.outcome)) state.SkipWithError("the replay did not end like the run");
  }
  // Uses the recorded frame count rather than the limit, since a won run can stop well before it.
  Report(state, run.record.frameCount());
}

// The peer: the same run played and recorded live.
void BM_PlayLive(benchmark::State& state, wr::RunKind kind, uint32_t frames, bool stopAtEnd,
                 uint32_t level = 1) {
  uint32_t played = 0;
  for (auto _ : state) {
    // Seed 77 and the same options as in Recorded, so this times the run that BM_Replay replays.
    const wr::BotRun run = wr::PlayBotRun(
        {.kind = kind, .level = level, .seed = 77, .maxFrames = frames, .stopAtEnd = stopAtEnd});
    played = run.record.frameCount();
    benchmark::DoNotOptimize(run.outcome.score);
  }
  Report(state, played);
}

// 15000 frames of 0.02 s are 300 s, the five minutes of the name.
BENCHMARK_CAPTURE(BM_Replay, Endless5Min, wr::RunKind::Endless, 15000u, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayLive, Endless5Min, wr::RunKind::Endless, 15000u, false)
    ->Unit(benchmark::kMillisecond);
// 90000 frames are 1800 s of game time. The iteration count is fixed at two, and the recording is
// made before the timed loop.
BENCHMARK_CAPTURE(BM_Replay, Endless30MinWorst, wr::RunKind::Endless, 90000u, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
// Here 5000 frames, 100 s of game time, is only a ceiling: stopAtEnd finishes the run when it
// ends.
BENCHMARK_CAPTURE(BM_Replay, LevelWon, wr::RunKind::Level, 5000u, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayLive, LevelWon, wr::RunKind::Level, 5000u, true)->Unit(benchmark::kMillisecond);
// A bonus level dug until it is won: the first level, and the last (its narrow finish box between drains
// takes the longest dig) as the worst case.
BENCHMARK_CAPTURE(BM_Replay, BonusWon, wr::RunKind::Bonus, 5000u, true, 1u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayLive, BonusWon, wr::RunKind::Bonus, 5000u, true, 1u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Replay, BonusLevel20Won, wr::RunKind::Bonus, 5000u, true, 20u)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayLive, BonusLevel20Won, wr::RunKind::Bonus, 5000u, true, 20u)
    ->Unit(benchmark::kMillisecond);

// --- The verifier under load --------------------------------------------------------------------

std::string Cloud(httplib::Client& c, const std::string& ticket, const std::string& function, const json& p) {
  auto r = c.Post("/Client/ExecuteCloudScript", httplib::Headers{{"X-Authorization", ticket}},
                  json{{"FunctionName", function}, {"FunctionParameter", p}}.dump(), "application/json");
  // A failed connection and any status but 200 both give an empty string, which the polling loop
  // below takes as "ask again".
  return r && r->status == 200 ? r->body : std::string();
}

void BM_VerifierUnderLoad(benchmark::State& state) {
  constexpr int kPlayers = 64;
  wr::Log::SetConsole(false);
  wr::server::TitleServerOptions o;
  o.runVerifierFactory = [] {
    return std::make_unique<wr::server::RunWorkerProcess>(std::vector<std::string>{WRIGGLO_VERIFY});
  };
  wr::server::TitleServer server(o);
  if (!server.Start()) return state.SkipWithError("server did not start");
  struct Player {
    // `session` authorises each request through the header, while `ticket` names the one run that
    // startRun opened.
    std::string session, ticket, record;
    int score = 0;
  };
  // Collected over all iterations: 3 iterations of 64 players give 192 waits for the percentiles.
  std::vector<double> waitsMs;
  double verified = 0, seconds = 0;
  for (auto _ : state) {
    // Logging in and playing 64 five-minute runs is preparation, kept out of the measured time.
    state.PauseTiming();
    std::vector<Player> players(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
      httplib::Client c(server.baseUrl());
      auto r = c.Post(
          "/Client/LoginWithCustomID",
          json{{"TitleId", "bench"}, {"CustomId", "p" + std::to_string(i)}, {"CreateAccount", true}}.dump(),
          "application/json");
      players[i].session = json::parse(r->body)["data"]["SessionTicket"];
      const json t =
          json::parse(Cloud(c, players[i].session, "startRun",
                            {{"kind", "endless"}, {"buildId", wr::GameBuildId()}}))["data"]["FunctionResult"];
      players[i].ticket = t["data"]["ticket"];
      // The seed is the one startRun returned with the ticket, so the record belongs to the run
      // the server opened.
      wr::BotRun run = wr::PlayBotRun(
          {.kind = wr::RunKind::Endless, .seed = t["data"]["seed"].get<uint32_t>(), .maxFrames = 15000});
      // Must be set before encoding, because the encoded bytes are what gets submitted.
      run.record.ticket = players[i].ticket;
      const std::string bytes = wr::EncodeRunRecord(run.record);
      // The encoded record is raw bytes, which a JSON string cannot carry unless they are valid
      // UTF-8, hence Base64.
      players[i].record =
          wr::crypto::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
      players[i].score = run.outcome.score;
    }
    state.ResumeTiming();
    const auto start = Clock::now();
    // Sized before the threads start. Each thread writes only its own index, so no lock is needed,
    // and the values are read after the joins.
    std::vector<Clock::time_point> submitted(kPlayers), done(kPlayers);
    {
      std::vector<std::thread> threads;
      for (int i = 0; i < kPlayers; ++i)
        threads.emplace_back([&, i] {
          httplib::Client c(server.baseUrl());
          // Stamped before the upload, so a player's wait includes sending the record as well as
          // queueing and checking.
          submitted[i] = Clock::now();
          Cloud(c, players[i].session, "submitRun",
                {{"ticket", players[i].ticket}, {"score", players[i].score}, {"record", players[i].record}});
          for (;;) {
            const std::string body =
                Cloud(c, players[i].session, "getRunResult", {{"ticket", players[i].ticket}});
            // Any state other than "checking" ends the wait, whether the run was accepted or not.
            if (!body.empty() && json::parse(body)["data"]["FunctionResult"]["data"]["state"] != "checking")
              break;
            // The pause keeps 64 polling players from flooding the server; it also means a verdict
            // may be noticed about 2 ms late.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
          done[i] = Clock::now();
        });
      for (auto& t : threads) t.join();
    }
    // Spans from before the first thread starts to after the last verdict, so runs_per_s is the
    // throughput of the whole batch.
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    verified += kPlayers;
    for (int i = 0; i < kPlayers; ++i)
      waitsMs.push_back(std::chrono::duration<double, std::milli>(done[i] - submitted[i]).count());
  }
  std::sort(waitsMs.begin(), waitsMs.end());
  // Needs the sorted list. With 192 waits, 0.99 gives 190.08 and so index 190, the second largest;
  // the min keeps the index in range for q = 1.
  auto at = [&](double q) {
    return waitsMs[std::min(waitsMs.size() - 1, static_cast<size_t>(q * waitsMs.size()))];
  };
  state.counters["workers"] = std::thread::hardware_concurrency();
  state.counters["runs_per_s"] = verified / seconds;
  state.counters["wait_p50_ms"] = at(0.50);
  state.counters["wait_p99_ms"] = at(0.99);
  state.counters["wait_max_ms"] = waitsMs.back();
}
// Real time is used because the checking happens in other threads and processes, which this
// thread's processor time would not show.
BENCHMARK(BM_VerifierUnderLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
