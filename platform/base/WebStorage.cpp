/*
 * Mirrors the data folder between emscripten's file system and the browser's IndexedDB. Both
 * directions run asynchronously and report back through the two exported C functions at the end,
 * which work on one shared State. Counts of PlayerPrefs' committed writes tell what has been
 * requested, what the running copy holds and what has been kept.
 */
#include "platform/base/WebStorage.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Prefs.h"

namespace wr::WebStorage {
namespace {

struct State {
  std::function<void()> ready;
  bool copying = false;
  uint64_t copyingWrites = 0;  // the committed writes the running copy holds
  uint64_t requestedWrites = 0;
  uint64_t persistedWrites = 0;
};

State& GetState() {
  static State* state = new State;
  return *state;
}

// The mounted callback runs after a failed read as well, so startup goes on with whatever the
// folder then holds.
EM_JS(void, WrMountIdbfs, (const char* folder), {
  const path = UTF8ToString(folder);
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    console.error("data folder: " + e.message);
  }
  FS.syncfs(
      true, function(error) {
        if (error) console.error("data folder: cannot read back the saved files: " + error);
        _WrWebStorageMounted();
      });
});

EM_JS(void, WrSyncToIdb, (), {
  FS.syncfs(
      false, function(error) {
        if (error) console.error("data folder: cannot save: " + error);
        _WrWebStorageCopied(error ? 0 : 1);
      });
});

void StartCopy() {
  State& s = GetState();
  s.copying = true;
  // Taken before the copy starts, so a write committed while it runs is not counted as held by it.
  s.copyingWrites = PlayerPrefs::CommittedWrites();
  WrSyncToIdb();
}

}  // namespace

void Mount(const std::string& folder, std::function<void()> ready) {
  GetState().ready = std::move(ready);
  WrMountIdbfs(folder.c_str());
}

void PersistIfChanged() {
  State& s = GetState();
  const uint64_t committed = PlayerPrefs::CommittedWrites();
  // Compares with what was requested, not with what was kept, so repeated calls during a copy do
  // nothing until another write is committed.
  if (committed == s.requestedWrites) return;
  s.requestedWrites = committed;
  if (!s.copying) StartCopy();
}

uint64_t PersistedWrites() {
  return GetState().persistedWrites;
}

}  // namespace wr::WebStorage

extern "C" {
EMSCRIPTEN_KEEPALIVE void WrWebStorageMounted() {
  auto ready = std::move(wr::WebStorage::GetState().ready);
  if (ready) ready();
}

EMSCRIPTEN_KEEPALIVE void WrWebStorageCopied(int ok) {
  auto& s = wr::WebStorage::GetState();
  s.copying = false;
  if (!ok) {
    // With 5 writes kept and a copy of 8 failed, this goes back to 5, so the next
    // PersistIfChanged() sees a difference and starts again.
    s.requestedWrites = s.persistedWrites;  // tried again after the next frame's writes check
    return;
  }
  s.persistedWrites = s.copyingWrites;
  // Writes committed while this copy ran go in the next one.
  if (s.requestedWrites != s.copyingWrites) wr::WebStorage::StartCopy();
}
}
