#pragma once
// Registers the component types and static classes of platform/graphics (and of the libraries it builds on).
namespace wr {
void RegisterGraphicsTypes();
}  // namespace wr
