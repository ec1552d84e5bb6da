/*
 * Moves the camera in two layers on each LateUpdate. First the rig itself is placed behind the
 * target and turned to look at it, then the camera object glides towards the anchor of the active
 * view. The Set_ methods only switch the view flags; the next LateUpdate does the moving.
 */
#include "game/snake/SmoothFollow.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"

using namespace wr;

void SmoothFollow::OnEnable() {
  if (!_instance) _instance = this;
}

void SmoothFollow::LateUpdate() {
  // Without a target nothing moves, the glide between views included.
  Transform* tgt = target.get();
  if (!tgt) return;
  const float dt = Time::deltaTime();
  Transform* rig = transform();

  // Eases towards yaw 0 instead of the target's heading, so the rig does not swing when the target
  // turns. The clamp makes a long frame land on the goal: damping 3 with dt 0.5 gives 1.5, cut to
  // 1.
  float yaw = Mathf::LerpAngle(rig->eulerAngles().y, 0.0f, Mathf::Clamp01(rotationDamping * dt));
  const Vector3 at = tgt->position() + worldOffset;
  float h = Mathf::Lerp(rig->position().y, at.y + height, Mathf::Clamp01(heightDamping * dt));
  Vector3 back = Quat::Euler(0, yaw, 0) * Vector3{0, 0, 1};
  // At yaw 0 the vector points along +z, so subtracting it puts the rig behind: a point at z 50
  // with distance 10 gives z 40. Only the height, set next, is eased.
  Vector3 p = at - back * distance;
  p.y = h;
  rig->set_position(p);
  // Has to follow the move, since the direction depends on the new position.
  rig->LookAt(at);

  // If several flags are set, tunnel wins over normal and normal over LC. With none set the camera
  // object is left alone.
  Transform* anchor = nullptr;
  float rate = 0;
  if (_isTunnelView) {
    anchor = _tTunnelPos.get();
    rate = 2;
  } else if (_isNormalView) {
    anchor = _tNormalPos.get();
    rate = 2;
  } else if (_isLCView) {
    anchor = _tLCPos.get();
    rate = 4;
  }
  GameObject* cam = _gCamera.get();
  if (!anchor || !cam) return;
  // The share of the remaining way covered this frame: at rate 2 and dt 0.02 it is 4%, and the LC
  // view closes in twice as fast. The cap prevents overshooting on long frames.
  float f = std::min(1.0f, dt * rate);
  Transform* ct = cam->transform();
  ct->set_position(Vec3::Lerp(ct->position(), anchor->position(), f));
  ct->set_rotation(Quat::Slerp(ct->rotation(), anchor->rotation(), f));
}

void SmoothFollow::Set_TunnelView() {
  _isTunnelView = true;
  _isNormalView = _isLCView = false;
  // With _isAutoMove on, the normal view returns by itself after 1.8 seconds; otherwise the tunnel
  // view holds until another setter runs.
  if (_isAutoMove) Invoke("Set_NormalView", 1.8f);
}
void SmoothFollow::Set_NormalView() {
  _isNormalView = true;
  _isTunnelView = _isLCView = false;
}
void SmoothFollow::Set_LCView() {
  _isLCView = true;
  _isTunnelView = _isNormalView = false;
}

WR_COMPONENT(SmoothFollow, t) {
  t.field("target", &SmoothFollow::target);
  t.field("worldOffset", &SmoothFollow::worldOffset);
  t.field("distance", &SmoothFollow::distance);
  t.field("height", &SmoothFollow::height);
  t.field("heightDamping", &SmoothFollow::heightDamping);
  t.field("rotationDamping", &SmoothFollow::rotationDamping);
  t.field("_gCamera", &SmoothFollow::_gCamera);
  t.field("_isTunnelView", &SmoothFollow::_isTunnelView);
  t.field("_isNormalView", &SmoothFollow::_isNormalView);
  t.field("_isLCView", &SmoothFollow::_isLCView);
  t.field("_tTunnelPos", &SmoothFollow::_tTunnelPos);
  t.field("_tNormalPos", &SmoothFollow::_tNormalPos);
  t.field("_tLCPos", &SmoothFollow::_tLCPos);
  t.field("_isAutoMove", &SmoothFollow::_isAutoMove);
  t.method("Set_TunnelView", &SmoothFollow::Set_TunnelView);
  t.method("Set_NormalView", &SmoothFollow::Set_NormalView);
  t.method("Set_LCView", &SmoothFollow::Set_LCView);
  t.instance([] { return SmoothFollow::_instance.get(); });
}
