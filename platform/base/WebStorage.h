#pragma once
// The web build's data folder (preference store, device id, saves) on the browser's IndexedDB through
// emscripten's IDBFS. Mount it before opening anything in it: the page's earlier files are read back
// first, then `ready` runs. Persist() after a frame in which a store committed writes: the folder goes
// back to IndexedDB, one copy at a time (a request during a copy runs right after it). A write counts as
// kept for a tab close once the copy that followed it has finished (PersistedWrites).
#include <cstdint>
#include <functional>
#include <string>

namespace wr::WebStorage {

void Mount(const std::string& folder, std::function<void()> ready);
// Copies the folder to IndexedDB when PlayerPrefs committed writes since the last copy began.
void PersistIfChanged();
// PlayerPrefs' committed writes that the last finished copy holds.
uint64_t PersistedWrites();

}  // namespace wr::WebStorage
