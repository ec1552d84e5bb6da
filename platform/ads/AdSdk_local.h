#pragma once
// Internals shared by the ad layer's sources.
#include <memory>

#include "platform/ads/AdSdk.h"

namespace wr::ads {
// The SDK in use, shared, so that a caller can keep it alive while it works with it.
std::shared_ptr<AdSdk> SharedSdk();
// Runs the factory set with SetAdapterFactory, if any.
void RunAdapterFactory();
}  // namespace wr::ads
