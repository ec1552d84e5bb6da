#pragma once
// A prototype mover: a fixed chain of pieces under `_gSnake`, grown by five at start, whose pieces turn
// to face their leaders. Transforms only, no physics.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Snake : public wr::Component {
 public:
  wr::Ref<wr::GameObject> _gSnake;
  wr::Ref<wr::GameObject> _gPiecePrefab;
  std::vector<wr::Ref<wr::GameObject>> mlist_Pieces;
  wr::Ref<wr::Transform> _tPiecePosref;
  wr::Ref<wr::GameObject> _gNewPiece;

  void Start() override;
  void LateUpdate() override;
};
