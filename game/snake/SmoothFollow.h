#pragma once
// The camera rig: trails the target along world z at a fixed distance, eases its height, looks at the
// target; inside it the camera object glides between the tunnel, normal and level-complete anchors.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace wr {
class Transform;
}

class SmoothFollow : public wr::Component {
 public:
  wr::Ref<wr::Transform> target;
  // Added to the target's position along the world axes: a point ahead of the head that does not swing
  // sideways when the head turns.
  wr::Vector3 worldOffset{0, 0, 0};
  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  float rotationDamping = 3;
  wr::Ref<wr::GameObject> _gCamera;
  static inline wr::Ref<SmoothFollow> _instance;
  bool _isTunnelView = false, _isNormalView = false, _isLCView = false;
  wr::Ref<wr::Transform> _tTunnelPos, _tNormalPos, _tLCPos;
  bool _isAutoMove = false;

  void OnEnable() override;
  void LateUpdate() override;
  void Set_TunnelView();
  void Set_NormalView();
  void Set_LCView();
};
