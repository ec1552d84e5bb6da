/*
 * Gathers the level's sand regions and the cutter, then works out each frame which regions lie
 * close enough in height to be active. Awake and Start fill the list through Collect, and Update
 * calls RefreshActive, which edits activeRegions in place instead of building it anew.
 */
#include "game/bonus/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "game/bonus/Cutter.h"
#include "game/bonus/RegionGenerator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

using namespace wr;

void LevelManager::Awake() {
  Singleton::Awake();
  Collect();
}

void LevelManager::Start() {
  // Regions of a level switched on after this manager woke up are picked up before the first frame.
  if (regions.empty()) Collect();
}

void LevelManager::Collect() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  regions.clear();
  for (RegionGenerator* r : engine->FindObjectsOfType<RegionGenerator>()) regions.push_back(r);
  if (!player) player = engine->FindObjectOfType<Cutter>();
  // Replaces the detectionRadius set before whenever a cutter is found: radius 1 gives 3, and a
  // larger cutter gives a shorter reach.
  if (Cutter* c = player.get()) detectionRadius = 4 - c->radius;
  // One unit of height per region plus one more: three regions stretch the background to 4.
  if (GameObject* bg = enviroment.get())
    bg->transform()->set_localScale(Vector3{1, static_cast<float>(regions.size() + 1), 1});
}

void LevelManager::RefreshActive() {
  Cutter* c = player.get();
  if (!c) return;
  const float y = c->transform()->position().y;
  for (const Ref<RegionGenerator>& region : regions) {
    RegionGenerator* r = region.get();
    if (!r) continue;
    auto it = std::find(activeRegions.begin(), activeRegions.end(), region);
    // Only the height difference counts, and a region exactly at the limit is still near.
    const bool near = std::abs(r->transform()->position().y - y) <= detectionRadius;
    if (near && it == activeRegions.end())
      activeRegions.push_back(region);
    else if (!near && it != activeRegions.end())
      activeRegions.erase(it);
  }
}

void LevelManager::Update() {
  RefreshActive();
}

WR_COMPONENT(LevelManager, t) {
  t.field("detectionRadius", &LevelManager::detectionRadius);
  t.field("player", &LevelManager::player);
  t.field("enviroment", &LevelManager::enviroment);
  t.getter("regions", [](const LevelManager& m) { return m.regions; });
  t.getter("activeRegions", [](const LevelManager& m) { return m.activeRegions; });
  t.instance([] { return LevelManager::Instance(); });
}
