#pragma once
// The id of this build of the game's simulation: a recorded run replays exactly only on the build that
// recorded it (same code and assets, compiler and processor family), so tickets and records name it:
// "<version>-<compiler>-<compiler version>-<processor>-<16 hex digits of the sources' and assets' hash>".
namespace wr {
const char* GameBuildId();
}  // namespace wr
