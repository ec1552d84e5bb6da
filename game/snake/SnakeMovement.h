#pragma once
// A prototype mover: a chain led by its first piece, which drives forward every physics step; the others
// close up on their leaders and face them. F adds a piece. Transforms only.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class SnakeMovement : public wr::Component {
 public:
  std::vector<wr::Ref<wr::Transform>> mlist_BodyParts;  // the first is the leader
  int _iBeginSize = 1;
  float _fMinDist = 0.25f;  // unused
  float _fScaleSpeed = 1;   // unused
  float _fDist = 0;         // the last distance measured
  float _fSpeed = 1;
  wr::Ref<wr::GameObject> _gBodyPrefab;
  bool _bCanMove = false;
  wr::Ref<wr::Transform> CurBodyPart, PrevBodyPart;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void AddBodyPart();

 private:
  bool addPending_ = false;  // F went down since the last physics step
};
