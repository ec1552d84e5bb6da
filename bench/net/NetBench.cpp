// Main-thread cost of the HTTP client: draining queued completions in Pump, and reading a typical
// large answer (a 100-entry leaderboard) with the JSON helpers.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"

namespace {

// Each iteration queues `count` empty responses and drains them with one Pump, so the measured
// time includes the Complete calls as well as the draining.
void BM_PumpCompletions(benchmark::State& state) {
  wr::net::HttpClient http;
  const int count = static_cast<int>(state.range(0));
  int64_t handled = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      http.Complete(wr::net::HttpResponse{}, [&](const wr::net::HttpResponse&) { ++handled; });
    }
    http.Pump();
  }
  benchmark::DoNotOptimize(handled);
  // Counting completions rather than iterations makes the two batch sizes comparable: 10
  // iterations at 64 count as 640 items.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PumpCompletions)->Arg(1)->Arg(64);

std::string LeaderboardAnswer(int entries) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < entries; ++i) {
    list.push_back({{"PlayFabId", "50DF92E291CCD4C" + std::to_string(i)},
                    {"DisplayName", "player" + std::to_string(i)},
                    {"StatValue", 1000 - i},
                    {"Position", i}});
  }
  // The JSON library turns a braced list into an object when every element is a pair starting with
  // a string, so "data" becomes an object, not an array.
  return nlohmann::json{{"code", 200}, {"status", "OK"}, {"data", {{"Leaderboard", list}, {"Version", 3}}}}
      .dump();
}

// The body is built once, outside the timed loop; each iteration parses it afresh and reads every
// score, summing 1000 down to 901 to 95050.
void BM_ParseLeaderboardAnswer(benchmark::State& state) {
  const std::string body = LeaderboardAnswer(100);
  for (auto _ : state) {
    auto parsed = wr::net::ParseJson(body);
    int64_t sum = 0;
    for (const auto& entry : (*parsed)["data"]["Leaderboard"]) sum += wr::net::GetInt(entry, "StatValue");
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_ParseLeaderboardAnswer);

}  // namespace
