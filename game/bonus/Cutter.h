#pragma once
// The round cutter under the finger: while the finger is down on the "Player Input" area it follows the
// pointer (10 units in front of the main camera) and erases sand in every region near it.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class PointerArea;
class Camera;
class GameObject;
}  // namespace wr

class Cutter : public wr::Component {
 public:
  float radius = 1;
  bool isMoving = false;
  bool canMove = true;
  wr::Ref<wr::PointerArea> inputArea;  // found on the object tagged "Player Input" when unset
  wr::Ref<wr::Camera> cam;             // the main camera when unset (found at the first cut)
  wr::Ref<wr::GameObject> ring;        // the circle drawn under the finger, shown while cutting

  void Start() override;
  void Update() override;
  void CanMove(bool value) { canMove = value; }
  // Erases sand around the cutter's position in the regions near it (what a frame of cutting does).
  void CutHere();
};
