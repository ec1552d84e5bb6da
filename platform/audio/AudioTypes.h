#pragma once
// Registers the component types and static classes of platform/audio (and of the libraries it builds on).
namespace wr {
void RegisterAudioTypes();
}  // namespace wr
