#pragma once
// The persistent preference store: integers, floats and texts under case-sensitive keys, backed by an
// SQLite file. Reads come from an in-memory mirror, which a set changes at once. The set itself is handed
// to a writer thread that commits the sets in the order they were made, so a set never waits for the
// disk. A crash or kill can lose only the newest sets (those the writer has not committed yet: it commits
// as soon as it is free, so these are the last moment's sets), never an older one while keeping a newer
// one, and never leaves a half-written store. Changes that belong together (a price paid and the thing
// bought) go in a Batch, which saves all of them or none. Save() waits until every set made before it is in
// the file; Close() and a normal exit of the process save them all. The browser build has no threads: there
// every set is committed before it returns.
//
// A set never waits for the file. When it cannot be saved (another program holds the store, the disk
// refuses it) the change stays visible, is kept in order with the other unsaved ones (also in
// "<file>.pending", so a restart does not lose them) and is retried until it lands; the log says so once.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wr::PlayerPrefs {

// Opens (creating if needed) the store at `file`. Without a call to Open the store lives in memory.
// A corrupt store is moved aside as "<file>.corrupt" (".corrupt.2", ".corrupt.3", ... when earlier
// backups exist) with an error line naming both files, and a new one is started. One that cannot be
// opened is left alone and this run keeps its preferences in memory.
void Open(const std::filesystem::path& file);
void OpenInMemory();
void Close();

// A missing key, or a key holding another kind, yields the default.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Waits until every write made before the call is committed to the file (or, when the store refuses
// it, kept as described above). Costs the time of the commits still to be done; nothing without a file.
void Save();

// While a Batch lives, the writes of this thread are gathered and reach the file in one transaction when
// the outermost Batch ends: a kill keeps all of them or none. Readers see each write at once. Batches
// nest (an inner one commits nothing of its own), so a helper that batches its own writes can be called
// from inside a larger one. A batch the store cannot take yet is kept whole, like any other write.
//   { PlayerPrefs::Batch purchase; SetInt("Money", money - price); SetInt("diceIsUnlocked", 1); }
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};
// Tries the kept writes again (at most twice a second; the game calls it every frame, and when a try is
// due it waits for it). True when none are waiting any more.
bool RetryKeptWrites();
// The number of writes waiting for the store.
size_t KeptWriteCount();
// Transactions that reached the file since start. The web build persists its data folder after a frame
// in which this grew.
uint64_t CommittedWrites();

enum class Kind { Int, Float, String };
// The stored kind of a key, if any (the scenario runner prints values in their own kind).
std::optional<Kind> KindOf(std::string_view key);

}  // namespace wr::PlayerPrefs

namespace wr::PlayerPrefsX {
// Boolean arrays as a Base64 text: byte 0 the kind (2), bytes 1..4 the count (little-endian int32),
// then the bits, element i in byte 5 + i/8 at bit i%8.
// A missing key gives `size` copies of `defaultValue`. A value shorter than 5 bytes logs
// "Corrupt preference file for <key>", another kind logs "<key> is not a boolean array"; both give {}.
std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int size);
std::vector<bool> GetBoolArray(std::string_view key);
bool SetBoolArray(std::string_view key, const std::vector<bool>& values);

// The codec itself, for tests and tools.
std::string EncodeBoolArray(const std::vector<bool>& values);
}  // namespace wr::PlayerPrefsX
