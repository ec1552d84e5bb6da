#pragma once
// The bonus camera: follows the lowest active ball downwards (never up), and once a ball reached the
// finish box moves to the box and stays there.
#include <vector>

#include "game/bonus/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Ball;

class CameraController : public Singleton<CameraController> {
 public:
  float smooth = 0.5f;  // seconds to close most of the distance
  float offset = 0;     // the camera's height above the followed ball
  wr::Ref<Ball> lowestBallPublic;
  wr::Vector3 finishPos{0, 0, -10};
  bool finished = false;
  wr::Vector3 velocity{0, 0, 0};
  std::vector<wr::Ref<Ball>> balls;  // may hold a ball twice

  void Start() override;
  void LateUpdate() override;
  void AddBall(Ball* ball);
  void RemoveBall(Ball* ball);
  Ball* LowestBall();
  void Finish(const wr::Vector3& position);
};
