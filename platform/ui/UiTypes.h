#pragma once
// Registers the component types and static classes of platform/ui (and of the libraries it builds on).
namespace wr {
void RegisterUiTypes();
}  // namespace wr
