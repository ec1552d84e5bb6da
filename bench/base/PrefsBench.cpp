// Preference store throughput: durable writes to the SQLite file, reads from the in-memory mirror,
// and the boolean-array codec.
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/base/Log.h"
#include "platform/base/Prefs.h"

namespace {

namespace Prefs = wr::PlayerPrefs;

// A store file in a fresh temp directory, removed afterwards.
class StoreFile {
 public:
  StoreFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wrigglo-bench-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) dir_ = made;
    Prefs::Open(file());
  }
  std::filesystem::path file() const { return dir_ / "prefs.db"; }
  ~StoreFile() {
    Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
};

// The main thread's cost of one coin update (the writer thread commits it meanwhile).
void BM_PrefsSetIntFile(benchmark::State& state) {
  StoreFile store;
  int i = 0;
  for (auto _ : state) Prefs::SetInt("totalCoins", i++);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetIntFile);

// Every write changes the value (an unchanged value writes nothing, which would measure nothing).
void BM_PrefsSetStringFile(benchmark::State& state) {
  StoreFile store;
  std::string value(static_cast<size_t>(state.range(0)), 'v');
  int i = 0;
  for (auto _ : state) {
    const std::string n = std::to_string(i);
    value.replace(0, std::min(value.size(), n.size()), n, 0, std::min(value.size(), n.size()));
    Prefs::SetString("key" + std::to_string(i++ % 64), value);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetStringFile)->Arg(16)->Arg(4096);

// What a write costs the main thread, one by one, over 100,000 writes: p50, p99, p99.9 and the maximum
// in microseconds, a value changing every call. Back to back is the worst case (the writes come far
// faster than any disk takes them); "paced" leaves 1 ms after every 16 writes, as a game does between
// frames. "keys" is how many keys the writes go round: 1 (a coin count) or 200 (about every key the game
// has, so that replacing a waiting write of the same key helps least). Next to it the peer: plain SQLite
// in WAL mode with synchronous=NORMAL, one upsert each, which copies its log into the file inside the
// commit that fills it.
constexpr int kLatencyWrites = 100000;

// "rusage" 1 repeats the 200-key cases and says, of the writes over 500 us, how many the scheduler took
// the CPU from (preempted) and how many waited themselves (a lock, the disk). Reading the counters around
// every write costs two system calls outside the timing, which still shifts the figures a little, so the
// plain cases go without.
void LatencyCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"paced", "keys", "rusage"})->Iterations(kLatencyWrites);
  for (int keys : {1, 200})
    for (int paced : {0, 1}) b->Args({paced, keys, 0});
  for (int paced : {0, 1}) b->Args({paced, 200, 1});
}

std::vector<std::string> LatencyKeys(const benchmark::State& state) {
  std::vector<std::string> keys;
  for (int k = 0; k < state.range(1); ++k) keys.push_back(k == 0 ? "totalCoins" : "key" + std::to_string(k));
  return keys;
}

void ReportLatency(benchmark::State& state, std::vector<double>& micros, const std::filesystem::path& wal,
                   uintmax_t largestLog) {
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["p99.9_us"] = at(0.999);
  state.counters["max_us"] = micros.back();
  state.counters["over_500us"] =
      static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 500.0));
  std::error_code ec;
  state.counters["log_MB"] =
      static_cast<double>(std::max(largestLog, std::filesystem::file_size(wal, ec))) / 1e6;
}

// Runs `write(i)` kLatencyWrites times, timing each, pausing as `paced` asks.
template <typename Write>
void TimeWrites(benchmark::State& state, const std::filesystem::path& wal, Write write) {
  const bool paced = state.range(0) != 0;
  std::vector<double> micros;
  micros.reserve(kLatencyWrites);
  uintmax_t largestLog = 0;
  const bool diagnose = state.range(2) != 0;
  int preempted = 0, waited = 0;
  rusage before{}, after{};
  int i = 0;
  for (auto _ : state) {
    if (diagnose) getrusage(RUSAGE_THREAD, &before);
    const auto start = std::chrono::steady_clock::now();
    write(i);
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    micros.push_back(us);
    if (diagnose && us > 500.0) {
      getrusage(RUSAGE_THREAD, &after);
      preempted += after.ru_nivcsw > before.ru_nivcsw;
      waited += after.ru_nvcsw > before.ru_nvcsw;
    }
    if (++i % 1024 == 0) {
      std::error_code ec;
      largestLog = std::max(largestLog, std::filesystem::file_size(wal, ec));
    }
    if (paced && i % 16 == 0) {
      state.PauseTiming();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      state.ResumeTiming();
    }
  }
  ReportLatency(state, micros, wal, largestLog);
  if (diagnose) {
    state.counters["over_500us_preempted"] = preempted;
    state.counters["over_500us_waited"] = waited;
  }
}

// The store's writer thread commits what the main thread hands it; after the timed writes, drain_ms is
// the Save() that waits for the last of them, and commits the number of transactions they took.
void BM_PrefsWriteLatency(benchmark::State& state) {
  StoreFile store;
  const uint64_t before = Prefs::CommittedWrites();
  const std::vector<std::string> keys = LatencyKeys(state);
  TimeWrites(state, store.file().string() + "-wal",
             [&](int i) { Prefs::SetInt(keys[static_cast<size_t>(i) % keys.size()], i); });
  const auto start = std::chrono::steady_clock::now();
  Prefs::Save();
  state.counters["drain_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  state.counters["commits"] = static_cast<double>(Prefs::CommittedWrites() - before);
}
BENCHMARK(BM_PrefsWriteLatency)->Apply(LatencyCases);

void BM_PeerSqliteWalNormalWrite(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "wrigglo-bench-XXXXXX").string();
  std::filesystem::path dir = mkdtemp(pattern.data());
  sqlite3* db = nullptr;
  sqlite3_open((dir / "peer.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, value) VALUES(?, ?) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &stmt, nullptr);
  const std::vector<std::string> keys = LatencyKeys(state);
  TimeWrites(state, dir / "peer.db-wal", [&](int i) {
    const std::string& key = keys[static_cast<size_t>(i) % keys.size()];
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(stmt, 2, i);
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
  });
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PeerSqliteWalNormalWrite)->Apply(LatencyCases);

void BM_PrefsSetIntMemory(benchmark::State& state) {
  Prefs::OpenInMemory();
  int i = 0;
  for (auto _ : state) Prefs::SetInt("totalCoins", i++);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetIntMemory);

// Reads never touch the file; with 200 keys stored this is one map lookup by string_view.
void BM_PrefsGetInt(benchmark::State& state) {
  StoreFile store;
  for (int i = 0; i < 200; ++i) Prefs::SetInt("key" + std::to_string(i), i);
  Prefs::SetInt("UnlockedLevels", 12);
  for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt("UnlockedLevels", 1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsOpen(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "wrigglo-bench-XXXXXX").string();
  std::filesystem::path dir = mkdtemp(pattern.data());
  Prefs::Open(dir / "prefs.db");
  for (int i = 0; i < state.range(0); ++i) Prefs::SetString("key" + std::to_string(i), std::string(64, 'x'));
  Prefs::Close();
  for (auto _ : state) {
    Prefs::Open(dir / "prefs.db");
    Prefs::Close();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsOpen)->Arg(50)->Arg(2000);

void BM_BoolArrayRoundTrip(benchmark::State& state) {
  Prefs::OpenInMemory();
  std::vector<bool> owned(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < owned.size(); i += 3) owned[i] = true;
  for (auto _ : state) {
    wr::PlayerPrefsX::SetBoolArray("vehicleBought", owned);
    benchmark::DoNotOptimize(wr::PlayerPrefsX::GetBoolArray("vehicleBought", false, 9));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoolArrayRoundTrip)->Arg(9)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
  wr::Log::SetConsole(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
