/*
 * Passes vibration lengths to the device service, dropping zero and negative ones.
 */
#include "game/sound/Vibration.h"

#include "platform/device/DeviceServices.h"

void Vibration::Vibrate(long milliseconds) {
  if (milliseconds <= 0) return;
  wr::device::Services().Vibrate(static_cast<int>(milliseconds));
}
