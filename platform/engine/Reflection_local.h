#pragma once
// What Instantiate asks of the type tables when it copies a hierarchy.
#include "platform/engine/Reflection.h"

namespace wr {
// Copies every registered field.
void CopyFields(const Component& src, Component& dst);
// Points references into the copied hierarchy at the copies.
void RemapFields(Component& c, const CloneMap& map);
}  // namespace wr
