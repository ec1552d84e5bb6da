/*
 * Holds the one wheel service in use as a plain pointer, null until Provide sets it.
 */
#include "game/economy/WheelPrizeService.h"

namespace {
WheelPrizeService*& Slot() {
  static WheelPrizeService* service = nullptr;
  return service;
}
}  // namespace

WheelPrizeService* WheelPrizeService::Current() {
  return Slot();
}

void WheelPrizeService::Provide(WheelPrizeService* service) {
  Slot() = service;
}
