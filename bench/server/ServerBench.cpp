// Load on the local title server over loopback: many concurrent clients, each on its own kept-alive
// connection. Reports requests per second and latency percentiles (microseconds) as counters. The
// concurrent "addPoint" run also checks that the final balance is exact and fails the run if not.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/TitleServer.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Session {
  std::string ticket;
};

wr::server::TitleServerOptions BenchOptions(int clients) {
  wr::server::TitleServerOptions o;
  o.workerThreads = clients + 4;  // a kept-alive connection holds a worker
  o.maxPointGrantPerDay = 1'000'000'000;
  return o;
}

Session Login(const std::string& baseUrl, const std::string& customId) {
  httplib::Client client(baseUrl);
  auto r = client.Post("/Client/LoginWithCustomID",
                       json{{"TitleId", "bench"}, {"CustomId", customId}, {"CreateAccount", true}}.dump(),
                       "application/json");
  if (!r || r->status != 200) return {};
  return {json::parse(r->body)["data"]["SessionTicket"].get<std::string>()};
}

std::string CloudBody(const std::string& function, const json& parameter = nullptr) {
  json body = {{"FunctionName", function}};
  if (!parameter.is_null()) body["FunctionParameter"] = parameter;
  return body.dump();
}

int64_t Points(const std::string& baseUrl, const Session& s) {
  httplib::Client client(baseUrl);
  auto r = client.Post("/Client/ExecuteCloudScript", httplib::Headers{{"X-Authorization", s.ticket}},
                       CloudBody("getPoints"), "application/json");
  if (!r || r->status != 200) return -1;
  return std::stoll(json::parse(r->body)["data"]["FunctionResult"]["data"].get<std::string>());
}

struct RunResult {
  std::vector<double> latenciesMicros;
  int failures = 0;
};

// `clients` threads, each sending `calls` requests made by `request(client, i, http)`.
template <typename Request>
RunResult RunClients(const std::string& baseUrl, int clients, int calls, Request request) {
  std::vector<std::vector<double>> perThread(clients);
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      httplib::Client http(baseUrl);
      http.set_keep_alive(true);
      http.set_tcp_nodelay(true);
      perThread[c].reserve(calls);
      for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        const bool ok = request(c, i, http);
        perThread[c].push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!ok) ++failures;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  RunResult result;
  result.failures = failures;
  for (auto& v : perThread) result.latenciesMicros.insert(result.latenciesMicros.end(), v.begin(), v.end());
  return result;
}

void ReportLatencies(benchmark::State& state, std::vector<double>& latencies, int64_t requests) {
  state.SetItemsProcessed(requests);
  state.counters["requests_per_second"] =
      benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
  if (latencies.empty()) return;
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) {
    return latencies[static_cast<size_t>(q * static_cast<double>(latencies.size() - 1))];
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p90_us"] = at(0.90);
  state.counters["p99_us"] = at(0.99);
}

// A mix of the game's calls: a balance read, a grant, a leaderboard page and the world time.
void BM_ConcurrentClients(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const int calls = static_cast<int>(state.range(1));
  wr::server::TitleServer server(BenchOptions(clients));
  if (!server.Start()) {
    state.SkipWithError("the title server did not start");
    return;
  }
  const std::string base = server.baseUrl();
  std::vector<Session> sessions;
  for (int c = 0; c < clients; ++c) sessions.push_back(Login(base, "bench-client-" + std::to_string(c)));

  const std::string getPoints = CloudBody("getPoints");
  const std::string addPoint = CloudBody("addPoint", {{"amount", 1}});
  const std::string leaderboard =
      json{{"StatisticName", "PlayerScore"}, {"StartPosition", 0}, {"MaxResultsCount", 10}}.dump();
  std::vector<double> latencies;
  int64_t requests = 0;
  for (auto _ : state) {
    RunResult run = RunClients(base, clients, calls, [&](int c, int i, httplib::Client& http) {
      httplib::Headers auth{{"X-Authorization", sessions[c].ticket}};
      auto send = [&]() -> httplib::Result {
        switch (i % 4) {
          case 0:
            return http.Post("/Client/ExecuteCloudScript", auth, getPoints, "application/json");
          case 1:
            return http.Post("/Client/ExecuteCloudScript", auth, addPoint, "application/json");
          case 2:
            return http.Post("/Client/GetLeaderboard", auth, leaderboard, "application/json");
          default:
            return http.Get("/api/ip");
        }
      };
      httplib::Result r = send();
      return r && r->status == 200;
    });
    if (run.failures > 0) {
      state.SkipWithError((std::to_string(run.failures) + " requests failed").c_str());
      break;
    }
    latencies.insert(latencies.end(), run.latenciesMicros.begin(), run.latenciesMicros.end());
    requests += static_cast<int64_t>(run.latenciesMicros.size());
  }
  ReportLatencies(state, latencies, requests);
  server.Stop();
}
BENCHMARK(BM_ConcurrentClients)
    ->Args({8, 250})
    ->Args({32, 100})
    ->Args({64, 50})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Every client credits the same player at once; the balance must grow by exactly the sum.
void BM_ConcurrentAddPoint(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const int calls = static_cast<int>(state.range(1));
  wr::server::TitleServer server(BenchOptions(clients));
  if (!server.Start()) {
    state.SkipWithError("the title server did not start");
    return;
  }
  const std::string base = server.baseUrl();
  const Session player = Login(base, "bench-shared-player");
  const std::string addPoint = CloudBody("addPoint", {{"amount", 1}});
  std::vector<double> latencies;
  int64_t requests = 0;
  for (auto _ : state) {
    const int64_t before = Points(base, player);
    RunResult run = RunClients(base, clients, calls, [&](int, int, httplib::Client& http) {
      auto r = http.Post("/Client/ExecuteCloudScript", httplib::Headers{{"X-Authorization", player.ticket}},
                         addPoint, "application/json");
      return r && r->status == 200;
    });
    const int64_t after = Points(base, player);
    const int64_t expected = before + int64_t{clients} * calls;
    if (run.failures > 0 || before < 0 || after != expected) {
      state.SkipWithError(("final balance " + std::to_string(after) + " is not the exact " +
                           std::to_string(expected) + " (" + std::to_string(run.failures) +
                           " failed requests)")
                              .c_str());
      break;
    }
    latencies.insert(latencies.end(), run.latenciesMicros.begin(), run.latenciesMicros.end());
    requests += static_cast<int64_t>(run.latenciesMicros.size());
  }
  ReportLatencies(state, latencies, requests);
  server.Stop();
}
BENCHMARK(BM_ConcurrentAddPoint)
    ->Args({32, 100})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
