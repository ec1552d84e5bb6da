/*
 * Keeps three separate maps from a text key to a handler: script steps, settings and snapshot
 * keys. Each Register function fills its map and the matching Find function looks the key up,
 * giving null for an unknown one.
 */
#include "platform/engine/ScriptHooks.h"

#include <map>

namespace wr::ScriptHooks {
namespace {
// Built on first use, so registering during static initialisation works. std::less<> lets a
// string_view be looked up without making a string.
std::map<std::string, Handler, std::less<>>& Table() {
  static std::map<std::string, Handler, std::less<>> table;
  return table;
}
std::map<std::string, SnapshotHandler, std::less<>>& Snapshots() {
  static std::map<std::string, SnapshotHandler, std::less<>> table;
  return table;
}
std::map<std::string, Handler, std::less<>>& Settings() {
  static std::map<std::string, Handler, std::less<>> table;
  return table;
}
}  // namespace

void RegisterSetting(std::string key, Handler handler) {
  // A key registered twice keeps the later handler.
  Settings()[std::move(key)] = std::move(handler);
}

const Handler* FindSetting(std::string_view key) {
  auto it = Settings().find(key);
  return it == Settings().end() ? nullptr : &it->second;
}

void RegisterSnapshot(std::string key, SnapshotHandler handler) {
  Snapshots()[std::move(key)] = std::move(handler);
}

const SnapshotHandler* FindSnapshot(std::string_view key) {
  auto it = Snapshots().find(key);
  return it == Snapshots().end() ? nullptr : &it->second;
}

void Register(std::string step, Handler handler) {
  Table()[std::move(step)] = std::move(handler);
}

const Handler* Find(std::string_view step) {
  auto it = Table().find(step);
  // Map nodes stay put, so the pointer survives later registrations.
  return it == Table().end() ? nullptr : &it->second;
}
}  // namespace wr::ScriptHooks
