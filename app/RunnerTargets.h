#pragma once
namespace wr {
// Registers the static script targets "Time" (timeScale, deltaTime, time) and "AudioListener" (volume).
void RegisterRunnerTargets();
}  // namespace wr
