#pragma once
// Keeps the open field endless: ground tiles left behind the head move to the front, the cube zone
// travels with it, new pick-ups are laid out
// ahead of it from the templates, and pick-ups and cubes left far behind are removed.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class EndlessCourse : public wr::Component {
 public:
  wr::Ref<wr::Transform> head;
  wr::Ref<wr::GameObject> ground;             // travels with the head (the falling cubes' zone)
  std::vector<wr::Ref<wr::Transform>> tiles;  // ground tiles in a row along z, each tileLength long
  float tileLength = 10;
  std::vector<wr::Ref<wr::GameObject>> pickUps;  // templates, picked at random
  float groundLead = 30;                         // the ground's centre stays this far ahead of the head
  float firstZ = 60;        // where laying out starts (the scene places the opening by hand)
  float spacing = 9;        // mean distance between two pick-ups along z
  float laneHalfWidth = 6;  // pick-ups lie within this distance of the middle
  float pickUpHeight = 0.75f;
  float lookAhead = 70;   // pick-ups exist this far ahead
  float keepBehind = 25;  // and this far behind

  void Start() override;
  void LateUpdate() override;

 private:
  float nextZ_ = 0;
};
