/*
 * Start collects the pieces already under _gSnake and adds five from the template, each placed
 * from the one before it; LateUpdate then turns the pieces towards their leaders without moving
 * them. mlist_Pieces keeps them in order from the front.
 */
#include "game/snake/Snake.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

using namespace wr;

void Snake::Start() {
  if (!_gSnake) {
    Log::Warning("Snake: no _gSnake to build the chain under");
    return;
  }
  Transform* parent = _gSnake->transform();
  for (int i = 0; i < parent->childCount(); ++i) mlist_Pieces.emplace_back(parent->GetChild(i)->gameObject());
  if (mlist_Pieces.empty() || !_gPiecePrefab) {
    Log::Warning("Snake: the chain needs a first piece under _gSnake and a piece template");
    return;
  }
  const float refZ = _tPiecePosref ? _tPiecePosref->position().z : 0.0f;
  for (int n = 0; n < 5; ++n) {
    GameObject* last = mlist_Pieces.back().get();
    if (!last) return;
    const Vector3 at = last->transform()->position();
    GameObject* piece = Instantiate(_gPiecePrefab.get(), at, Quat::identity, parent);
    mlist_Pieces.emplace_back(piece);
    piece->set_name("Piece_" + std::to_string(mlist_Pieces.size() - 1));
    // With the last existing piece at z 0 and no reference, the new ones land at -0.34, -0.50,
    // -0.66, -0.82 and -0.98; the first gap is wider.
    piece->transform()->set_position({at.x, at.y, at.z + refZ - (n == 0 ? 0.34f : 0.16f)});
    _gNewPiece = piece;
  }
}

void Snake::LateUpdate() {
  // Piece 0 has no leader, so it keeps its rotation.
  for (size_t i = 1; i < mlist_Pieces.size(); ++i) {
    GameObject* piece = mlist_Pieces[i].get();
    GameObject* leader = mlist_Pieces[i - 1].get();
    if (!piece || !leader) continue;
    const Vector3 d = leader->transform()->position() - piece->transform()->position();
    // Two pieces on the same spot give no direction to look along.
    if (d.x != 0 || d.y != 0 || d.z != 0) piece->transform()->set_rotation(Quat::LookRotation(d));
  }
}

WR_COMPONENT(Snake, t) {
  t.field("_gSnake", &Snake::_gSnake);
  t.field("_gPiecePrefab", &Snake::_gPiecePrefab);
  t.field("mlist_Pieces", &Snake::mlist_Pieces);
  t.field("_tPiecePosref", &Snake::_tPiecePosref);
  t.field("_gNewPiece", &Snake::_gNewPiece);
}
