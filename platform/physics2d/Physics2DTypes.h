#pragma once
// Registers the component types and static classes of platform/physics2d (and of the libraries it builds on).
namespace wr {
void RegisterPhysics2DTypes();
}  // namespace wr
