#pragma once
// Registers the component types and static classes of platform/physics3d (and of the libraries it builds on).
namespace wr {
void RegisterPhysics3DTypes();
}  // namespace wr
