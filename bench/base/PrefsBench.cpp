// Preference store throughput: durable writes to the SQLite file, reads from the in-memory mirror,
// and the boolean-array codec.
#include <cstdlib>
#include <filesystem>
#include <string>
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
    Prefs::Open(dir_ / "prefs.db");
  }
  ~StoreFile() {
    Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
};

// Each set is its own committed, synced transaction: this is the cost of one coin update.
void BM_PrefsSetIntFile(benchmark::State& state) {
  StoreFile store;
  int i = 0;
  for (auto _ : state) Prefs::SetInt("totalCoins", i++);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetIntFile);

void BM_PrefsSetStringFile(benchmark::State& state) {
  StoreFile store;
  const std::string value(static_cast<size_t>(state.range(0)), 'v');
  int i = 0;
  for (auto _ : state) Prefs::SetString("key" + std::to_string(i++ % 64), value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetStringFile)->Arg(16)->Arg(4096);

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
