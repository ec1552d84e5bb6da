#pragma once
// Keeps the list of sand regions near the cutter: only regions within `detectionRadius` of it in y are cut,
// which keeps a frame's work to the few regions around the finger.
#include <vector>

#include "game/bonus/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class RegionGenerator;
class Cutter;

class LevelManager : public Singleton<LevelManager> {
 public:
  std::vector<wr::Ref<RegionGenerator>> regions;
  std::vector<wr::Ref<RegionGenerator>> activeRegions;
  float detectionRadius = 3;
  wr::Ref<Cutter> player;
  wr::Ref<wr::GameObject> enviroment;  // the level's background, stretched over every region

  void Awake() override;
  void Start() override;
  void Update() override;
  // Recomputes activeRegions from the cutter's position now.
  void RefreshActive();

 private:
  void Collect();
};
