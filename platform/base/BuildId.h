#pragma once
// The id of this build of the game's simulation: a recorded run replays exactly only on the build that
// recorded it (same code, compiler and processor family), so tickets and records name it.
namespace wr {
const char* GameBuildId();
}  // namespace wr
