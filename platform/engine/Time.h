#pragma once
// The game clock as game code reads it. Frame time is the real frame time, capped at 0.333 s, times the
// time scale. Inside FixedUpdate and the physics step, deltaTime is the fixed step (0.02 s).
namespace wr::Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();  // 0.02
float timeScale();
void set_timeScale(float scale);  // negative values become 0
double time();                    // game seconds since start
double unscaledTime();            // real seconds since start (frame based)
double realtimeSinceStartup();    // real seconds since start
long long frameCount();
}  // namespace wr::Time
